#pragma once

#include <cstdint>
#include <string>

#include "platform/system/owned_fd.hh"

namespace tenji {

struct SpoolOutcome {
  OwnedFd fd;  // a private, already unlinked temporary file holding everything read
  int error = 0;
  std::string folder;  // the temporary folder the copy was made in, or failed in
};

// Copies a pipe, FIFO or device to a private temporary file in $TMPDIR (else /tmp) up to its
// end, so that the readers can read it at any offset. The file is unlinked at once: it goes
// away with the descriptor on every exit. A temporary folder that is missing is "path not
// found" (76). The copy stops with "disk full" (61) before it would eat the last of the free
// space (see SpoolReserve), or grow past what 32-bit document positions reach. A SIGTERM the
// program watches for ends the copy at once, as an I/O error (57).
SpoolOutcome SpoolToPrivateFile(int from);

// An empty private temporary file in the same folder, unlinked at once, for a document the
// program makes itself (a document of another format turned into the one the job reads).
SpoolOutcome MakePrivateFile();

// What a copy of `copied` bytes leaves free for everybody else on a file system of `diskSize`
// bytes (the print spool among them): as much as the copy itself, at most a sixteenth of the
// disk and at most 64 MiB. A small document fits on a small disk; a large one never takes the
// last of a large disk.
std::uint64_t SpoolReserve(std::uint64_t copied, std::uint64_t diskSize);

}  // namespace tenji
