#pragma once

#include <string>

namespace tenji {

// Makes the folder, and any folders missing on the way to it, when it does not exist yet.
// Returns 0 when the folder is there afterwards, else an error number of the message table.
int MakeDirectoryIfMissing(const std::string& path);

}  // namespace tenji
