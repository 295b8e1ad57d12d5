#pragma once

#include <cstdint>
#include <string>

#include "platform/base/disk_services.hh"

namespace tenji {

// For drive number 1 (A:) to 26 (Z:): 0 removable media, 1 fixed, 15 no such drive, 1 also for
// a drive that cannot be asked, another code for another failure. Never raises an error.
std::int16_t RemovableTest(DiskServices& disks, int driveNumber);

// The names of the drives that exist, in drive order, joined by one blank ("A: C: D:"), after
// asking the disk services to look for media mounted since the last time. Sets
// `defaultDriveNumber` to the first removable drive, 0 when there is none.
std::string DriveList(DiskServices& disks, std::int16_t& defaultDriveNumber);

}  // namespace tenji
