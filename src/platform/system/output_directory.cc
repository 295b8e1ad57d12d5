#include "platform/system/output_directory.hh"

#include <sys/stat.h>

#include <cerrno>

#include "platform/system/error_numbers.hh"

namespace tenji {

int MakeDirectoryIfMissing(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return 0;
  int error = errno;
  struct stat info {};
  if (error == EEXIST && ::stat(path.c_str(), &info) == 0) {
    return S_ISDIR(info.st_mode) ? 0 : kErrorPathNotFound;
  }
  return ErrorNumberForErrno(error, Access::Writing);
}

}  // namespace tenji
