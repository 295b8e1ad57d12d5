#include "platform/system/errno_mapping.hh"

#include <cerrno>

namespace tenji {

int ErrorNumberForErrno(int errnoValue, Access access) {
  if (access == Access::Device) {
    switch (errnoValue) {
      case ENOENT:
      case ENOTDIR:
      case ENOTTY: return kErrorDeviceNotReady;
      default: access = Access::Writing; break;
    }
  }
  switch (errnoValue) {
    case 0: return 0;
    case ENOENT: return kErrorFileNotFound;
    case ENOTDIR: return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return access == Access::Writing ? kErrorWriteProtected : kErrorBadPath;
    case ENXIO:
    case ENODEV:
    case EBUSY: return kErrorDeviceNotReady;
    case EIO: return kErrorIoDevice;
    case ETIMEDOUT:
    case EAGAIN: return kErrorDeviceTimeout;
    case ENOSPC: return kErrorDiskFull;
    case EMFILE:
    case ENFILE: return kErrorTooManyFiles;
    case ENAMETOOLONG: return kErrorBadFileName;
    case EISDIR: return kErrorBadFileName;
    // A descriptor that is not open for this (a standard stream closed at start).
    case EBADF: return kErrorBadFileNameOrNumber;
    default: return access == Access::Writing ? kErrorDeviceFault : kErrorIoDevice;
  }
}

}  // namespace tenji
