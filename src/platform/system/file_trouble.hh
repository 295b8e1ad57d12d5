#pragma once

#include <string>

namespace tenji {

// Why a file that is there cannot be read, as far as the system says more than an error number
// does (permission and a link loop both map to the same number when reading).
enum class FileTrouble { Unknown, NoPermission, Folder, LinkLoop, NotRegularFile, NameTooLong };

// Looks at `path` again to tell why opening it for reading failed.
FileTrouble WhyUnreadable(const std::string& path);

}  // namespace tenji
