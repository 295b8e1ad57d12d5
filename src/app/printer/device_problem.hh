#pragma once

#include <string>
#include <string_view>

namespace tenji {

// Why a printer cannot open its device, in both languages of the pages; empty when nothing
// keeps it from trying (or the URI names no path of this machine, such as usb: or socket:).
struct DeviceProblem {
  std::string english;
  std::string japanese;
  bool empty() const { return english.empty(); }
};

// Looks at the path of a file:, serial: or parallel: device URI on this machine.
DeviceProblem DeviceProblemOf(std::string_view deviceUri);

// The folder a path lies in ("/" for one at the top).
std::string FolderOf(const std::string& path);

}  // namespace tenji
