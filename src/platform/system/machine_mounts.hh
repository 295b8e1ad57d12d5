#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tenji {

// One line of /proc/self/mountinfo, as far as the drive table needs it.
struct MountRecord {
  std::string root;        // the folder of the file system mounted there ("/" for all of it)
  std::string mountPoint;  // octal escapes such as \040 decoded
  unsigned major = 0;
  unsigned minor = 0;
};

std::vector<MountRecord> ParseMountInfo(std::string_view text);

// The mount points of removable media on this machine, in mount-table order: block devices that
// the kernel marks removable, or that hang below a USB controller (most USB sticks say they are
// fixed disks). Only whole file systems mounted on folders count, so a medium bound again
// elsewhere (or a file of it bound over another) is one drive. Empty when the tables cannot be
// read.
std::vector<std::string> RemovableMountPoints();

}  // namespace tenji
