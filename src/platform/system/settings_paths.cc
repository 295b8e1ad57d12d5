#include "platform/system/settings_paths.hh"

#include <cstdlib>

namespace tenji {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::vector<std::string> SettingsFilePaths() {
  std::vector<std::string> paths = {"/etc/tenjiplot.conf"};
  std::string base = Variable("XDG_CONFIG_HOME");
  if (base.empty() || base.front() != '/') {
    const std::string home = Variable("HOME");
    base = home.empty() || home.front() != '/' ? std::string() : home + "/.config";
  }
  if (!base.empty()) paths.push_back(base + "/tenjiplot/tenjiplot.conf");
  return paths;
}

}  // namespace tenji
