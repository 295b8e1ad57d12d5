#pragma once

#include <string>

namespace tenji {

struct OpenedRegularFile {
  int fd = -1;    // owned by the caller
  int error = 0;  // an error number of the message table; "bad file mode" (54) for a non-file
};

// Opens a file for reading only when it is a regular file. The open itself never waits: a FIFO
// without a writer or a device that does not answer is refused, not waited for.
OpenedRegularFile OpenRegularFileForReading(const std::string& path);

}  // namespace tenji
