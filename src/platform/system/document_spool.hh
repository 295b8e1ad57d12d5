#pragma once

#include "platform/system/owned_fd.hh"

namespace tenji {

struct SpoolOutcome {
  OwnedFd fd;  // a private, already unlinked temporary file holding everything read
  int error = 0;
};

// Copies a pipe, FIFO or device to a private temporary file in $TMPDIR (else /tmp) up to its
// end, so that the readers can read it at any offset. The file is unlinked at once: it goes
// away with the descriptor on every exit. The copy stops with "disk full" (61) before it would
// eat the last of the free space, or grow past what 32-bit document positions reach.
SpoolOutcome SpoolToPrivateFile(int from);

}  // namespace tenji
