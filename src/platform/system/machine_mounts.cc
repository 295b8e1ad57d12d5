#include "platform/system/machine_mounts.hh"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace tenji {
namespace {

std::string DecodeOctalEscapes(std::string_view field) {
  std::string decoded;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      std::string_view digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        decoded +=
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    decoded += field[i];
  }
  return decoded;
}

std::string ReadSmallFile(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  std::getline(in, text);
  return text;
}

bool IsRemovableDevice(unsigned major, unsigned minor) {
  std::string link = "/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor);
  char resolved[PATH_MAX];
  if (::realpath(link.c_str(), resolved) == nullptr) return false;
  std::string device = resolved;
  if (device.find("/usb") != std::string::npos) return true;
  // A partition keeps the flag on its disk, one folder up.
  if (ReadSmallFile(device + "/removable") == "1") return true;
  return ReadSmallFile(device + "/../removable") == "1";
}

}  // namespace

std::vector<MountRecord> ParseMountInfo(std::string_view text) {
  std::vector<MountRecord> records;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mountPoint;
    if (!(fields >> id >> parent >> device >> root >> mountPoint)) continue;
    std::size_t colon = device.find(':');
    if (colon == std::string::npos) continue;
    MountRecord record;
    try {
      record.major = static_cast<unsigned>(std::stoul(device.substr(0, colon)));
      record.minor = static_cast<unsigned>(std::stoul(device.substr(colon + 1)));
    } catch (const std::exception&) {
      continue;
    }
    record.root = DecodeOctalEscapes(root);
    record.mountPoint = DecodeOctalEscapes(mountPoint);
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<std::string> RemovableMountPoints() {
  std::ifstream in("/proc/self/mountinfo");
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> roots;
  for (const MountRecord& record : ParseMountInfo(text.str())) {
    // Major 0 is a virtual file system (proc, tmpfs, overlay), never a medium.
    if (record.major == 0 || record.root != "/") continue;
    struct stat info {};
    if (::stat(record.mountPoint.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
    if (!IsRemovableDevice(record.major, record.minor)) continue;
    bool seen = false;
    for (const std::string& root : roots) seen = seen || root == record.mountPoint;
    if (!seen) roots.push_back(record.mountPoint);
  }
  return roots;
}

}  // namespace tenji
