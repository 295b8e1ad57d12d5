#include "files/drive_list.hh"

namespace tenji {

namespace {
constexpr std::int16_t kNoSuchDrive = 15;
}

std::int16_t RemovableTest(DiskServices& disks, int driveNumber) {
  return static_cast<std::int16_t>(disks.DriveStatus(driveNumber) & 0xFF);
}

std::string DriveList(DiskServices& disks, std::int16_t& defaultDriveNumber) {
  disks.RefreshDrives();
  defaultDriveNumber = 0;
  std::string list;
  for (int d = 1; d <= 26; ++d) {
    std::int16_t status = RemovableTest(disks, d);
    if (status == 0 && defaultDriveNumber == 0) defaultDriveNumber = static_cast<std::int16_t>(d);
    if (status != kNoSuchDrive) {
      list += static_cast<char>(64 + d);
      list += ": ";
    }
  }
  if (!list.empty()) list.pop_back();
  return list;
}

}  // namespace tenji
