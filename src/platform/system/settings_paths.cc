#include "platform/system/settings_paths.hh"

#include <cstdlib>

namespace tenji {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The user's configuration folder, or empty without a home.
std::string ConfigurationFolder() {
  std::string base = Variable("XDG_CONFIG_HOME");
  if (base.empty() || base.front() != '/') {
    const std::string home = Variable("HOME");
    base = home.empty() || home.front() != '/' ? std::string() : home + "/.config";
  }
  return base;
}

}  // namespace

std::vector<std::string> SettingsFilePaths() {
  std::vector<std::string> paths = {"/etc/tenjiplot.conf"};
  const std::string base = ConfigurationFolder();
  if (!base.empty()) paths.push_back(base + "/tenjiplot/tenjiplot.conf");
  return paths;
}

std::vector<std::string> WordsFilePaths() {
  std::vector<std::string> paths;
  const std::string base = ConfigurationFolder();
  if (!base.empty()) paths.push_back(base + "/tenjiplot/words.tsv");
  paths.push_back("/etc/tenjiplot/words.tsv");
  return paths;
}

}  // namespace tenji
