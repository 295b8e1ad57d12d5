#pragma once

#include <string>

#include "platform/system/owned_fd.hh"

namespace tenji {

struct OpenedRegularFile {
  OwnedFd fd;
  int error = 0;  // an error number of the message table; "bad file mode" (54) for a non-file
};

// Opens a file for reading only when it is a regular file. The open itself never waits: a FIFO
// without a writer or a device that does not answer is refused, not waited for.
OpenedRegularFile OpenRegularFileForReading(const std::string& path);

}  // namespace tenji
