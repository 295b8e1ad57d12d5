#include "platform/system/replaced_file.hh"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/system/owned_fd.hh"

namespace tenji {

int ReplaceFileBy(const std::string& fresh, const std::string& path) {
  int error = 0;
  OwnedFd file(::open(fresh.c_str(), O_RDWR | O_CLOEXEC));
  if (!file.Valid()) error = errno;
  if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
  if (error == 0 && ::close(file.Release()) != 0) error = errno;
  if (error == 0 && std::rename(fresh.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(fresh.c_str());
  return error;
}

std::uint64_t FreeBytesFor(const std::string& folder) {
  struct statvfs disk {};
  if (::statvfs(folder.c_str(), &disk) != 0) return 0;
  const std::uint64_t blocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
  return blocks * disk.f_frsize;
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace tenji
