#include "app/dialogue/disk_file_system.hh"

namespace tenji {

Opened<ReadableFile> DiskFileSystem::OpenForReading(const std::string& path) {
  std::string hostPath;
  if (int error = disks_.HostPath(path, hostPath); error != 0) return {nullptr, error};
  return host_.OpenForReading(hostPath);
}

}  // namespace tenji
