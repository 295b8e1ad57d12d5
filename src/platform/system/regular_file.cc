#include "platform/system/regular_file.hh"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/error_numbers.hh"

namespace tenji {

OpenedRegularFile OpenRegularFileForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {-1, ErrorNumberForErrno(errno, Access::Reading)};
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = ErrorNumberForErrno(errno, Access::Reading);
  else if (!S_ISREG(info.st_mode))
    error = kErrorBadFileMode;
  if (error != 0) {
    ::close(fd);
    return {-1, error};
  }
  // Reads of a regular file do not block; the flag is taken off for whoever reads it next.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return {fd, 0};
}

}  // namespace tenji
