#pragma once

#include <cstdint>
#include <string>

namespace tenji {

// Puts the file at `fresh` in the place of the file at `path`: synced to the disk, then renamed
// over it, so that the old file stays whole until the new one is all there. Returns 0, or the
// errno of what failed; `fresh` is then removed.
int ReplaceFileBy(const std::string& fresh, const std::string& path);

// The bytes this program may still write on the disk of `folder` (root's reserve counted for
// root); 0 when that cannot be told.
std::uint64_t FreeBytesFor(const std::string& folder);

// Removes a file if it is there.
void RemoveFile(const std::string& path);

}  // namespace tenji
