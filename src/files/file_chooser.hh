#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/disk_services.hh"
#include "platform/base/error_trap.hh"
#include "platform/screen/key_input.hh"

namespace tenji {

// Appended to the name of a directory in the chooser's list. Its code 0 sorts a directory
// before a file that starts with its name and a point (DATA before DATA.BES).
inline constexpr char kDirectoryMarker = '\0';
// The entry of the parent directory: ".." and the marker.
inline const std::string kParentEntry = std::string("..") + kDirectoryMarker;

// Lets the operator pick a document (a name ending ".BES" or ".BSE") of `drive` ("A:") in a
// grid of the directory's documents and subdirectories below row 5, starting in `directory`
// ("\" or "\DOCS\"; empty counts as the root) with the entry at `selectionIndex` (1-based,
// 0 = none) highlighted. The arrow keys move, Enter takes a file or enters a directory, Esc
// goes up while the parent entry stands first and leaves otherwise.
//
// Returns the chosen name, leaving its directory and position in the caller's variables; or
// the empty text after Esc, `directory` holding the directory last listed; or the empty text
// with `directory` emptied when a listing found nothing at all. A directory that cannot be
// made current goes to the trap; when the trap returns, the whole call starts again with the
// directory and position as they then stand.
std::string FileChooser(Console& console, DiskServices& disks, const ErrorTrap& trap,
                        const std::string& drive, std::string& directory,
                        std::int16_t& selectionIndex);

// Draws entry `position` (1-based) in its 16-column slot of the grid from row 6: the parent
// entry as "<親ﾃﾞｨﾚｸﾄﾘｰ>", another directory as "<NAME>", a file as its name.
void DrawEntry(Console& console, int position, const std::string& entry, bool selected);

// Sorts the first `count` names in place, byte by byte as unsigned codes, a prefix first.
void SortNames(std::vector<std::string>& names, int count);

// The parent of a directory text ("\DOCS\BRAILLE\" gives "\DOCS\" and the name left,
// "BRAILLE"), found without mistaking the second byte of a double-byte character for "\".
struct ParentOfDirectory {
  std::string parent;
  std::string left;
};
ParentOfDirectory ParentDirectory(const std::string& directory);

}  // namespace tenji
