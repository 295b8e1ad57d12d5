#pragma once

#include <string>
#include <vector>

namespace tenji {

// The settings files of tenjiplot in the order they are read, a later one overriding an
// earlier one value by value: the system's /etc/tenjiplot.conf, then the user's
// $XDG_CONFIG_HOME/tenjiplot/tenjiplot.conf ($HOME/.config/... when XDG_CONFIG_HOME is not an
// absolute path; none without a home).
std::vector<std::string> SettingsFilePaths();

// The words files of the translator in the order they are read, a later word overriding an
// earlier one of the same written form: the user's $XDG_CONFIG_HOME/tenjiplot/words.tsv (the
// same fallback; none without a home), then the system's /etc/tenjiplot/words.tsv.
std::vector<std::string> WordsFilePaths();

}  // namespace tenji
