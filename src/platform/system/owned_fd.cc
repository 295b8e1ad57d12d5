#include "platform/system/owned_fd.hh"

#include <unistd.h>

namespace tenji {

void OwnedFd::Close() {
  // Not retried on EINTR: on Linux the descriptor is gone whatever close() says.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace tenji
