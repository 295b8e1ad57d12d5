#pragma once

#include <string>

namespace tenji {

// Makes the folder when it does not exist yet (its parent must exist). Returns 0 when the
// folder is there afterwards, else an error number of the message table.
int MakeDirectoryIfMissing(const std::string& path);

}  // namespace tenji
