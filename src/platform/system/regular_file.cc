#include "platform/system/regular_file.hh"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "platform/system/errno_mapping.hh"

namespace tenji {

OpenedRegularFile OpenRegularFileForReading(const std::string& path) {
  OwnedFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.Valid()) return {OwnedFd(), ErrorNumberForErrno(errno, Access::Reading)};
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0)
    return {OwnedFd(), ErrorNumberForErrno(errno, Access::Reading)};
  if (!S_ISREG(info.st_mode)) return {OwnedFd(), kErrorBadFileMode};
  // Reads of a regular file do not block; the flag is taken off for whoever reads it next.
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  return {std::move(fd), 0};
}

}  // namespace tenji
