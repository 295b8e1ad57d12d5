#pragma once

#include <string>
#include <vector>

namespace tenji {

struct TenjiplotOptions {
  std::string document;  // empty: the dialogue begins with the drive
  std::string deviceText;  // --device, as given; empty: from the settings files or built in
  bool help = false;
  bool version = false;
  std::string error;  // non-empty: a usage error, said in this text
};

TenjiplotOptions ParseTenjiplotOptions(const std::vector<std::string>& arguments);

extern const char* const kTenjiplotUsage;

}  // namespace tenji
