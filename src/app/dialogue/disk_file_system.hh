#pragma once

#include <string>

#include "platform/base/disk_services.hh"
#include "platform/base/io_interfaces.hh"

namespace tenji {

// Documents named as the dialogue names them (a DOS path on one of the drives, or a host path
// given on the command line), opened through the file system of the host.
class DiskFileSystem : public FileSystem {
 public:
  DiskFileSystem(DiskServices& disks, FileSystem& host) : disks_(disks), host_(host) {}
  Opened<ReadableFile> OpenForReading(const std::string& path) override;

 private:
  DiskServices& disks_;
  FileSystem& host_;
};

}  // namespace tenji
