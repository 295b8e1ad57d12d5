#pragma once

#include "platform/base/error_numbers.hh"

namespace tenji {

// Device: opening a printer port, where a missing node or one that is no terminal means the
// port is not there ("device not ready") rather than a missing file.
enum class Access { Reading, Writing, Device };

// The one place where the system's errno values become message-table numbers.
int ErrorNumberForErrno(int errnoValue, Access access);

}  // namespace tenji
