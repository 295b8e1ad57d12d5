#include "platform/system/file_trouble.hh"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/system/owned_fd.hh"

namespace tenji {
namespace {

FileTrouble TroubleOfErrno(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return FileTrouble::NoPermission;
    case ELOOP: return FileTrouble::LinkLoop;
    case ENAMETOOLONG: return FileTrouble::NameTooLong;
    case EISDIR: return FileTrouble::Folder;
    default: return FileTrouble::Unknown;
  }
}

}  // namespace

FileTrouble WhyUnreadable(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return TroubleOfErrno(errno);
  if (S_ISDIR(info.st_mode)) return FileTrouble::Folder;
  if (!S_ISREG(info.st_mode)) return FileTrouble::NotRegularFile;
  // Without O_NONBLOCK a FIFO put in its place meanwhile would wait for a writer.
  OwnedFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.Valid()) return TroubleOfErrno(errno);
  return FileTrouble::Unknown;
}

}  // namespace tenji
