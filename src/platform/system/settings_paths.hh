#pragma once

#include <string>
#include <vector>

namespace tenji {

// The settings files of tenjiplot in the order they are read, a later one overriding an
// earlier one value by value: the system's /etc/tenjiplot.conf, then the user's
// $XDG_CONFIG_HOME/tenjiplot/tenjiplot.conf ($HOME/.config/... when XDG_CONFIG_HOME is not an
// absolute path; none without a home).
std::vector<std::string> SettingsFilePaths();

}  // namespace tenji
