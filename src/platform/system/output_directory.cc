#include "platform/system/output_directory.hh"

#include <sys/stat.h>

#include <cerrno>

#include "platform/system/errno_mapping.hh"

namespace tenji {
namespace {

int MakeOne(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return 0;
  int error = errno;
  struct stat info {};
  if (error == EEXIST && ::stat(path.c_str(), &info) == 0)
    return S_ISDIR(info.st_mode) ? 0 : kErrorPathNotFound;
  return error == ENOENT ? kErrorPathNotFound : ErrorNumberForErrno(error, Access::Writing);
}

}  // namespace

int MakeDirectoryIfMissing(const std::string& path) {
  // Each folder on the way, from the top, then the folder itself.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (path[slash - 1] == '/') continue;
    if (int error = MakeOne(path.substr(0, slash)); error != 0) return error;
  }
  return MakeOne(path);
}

}  // namespace tenji
