#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/disk_services.hh"

namespace tenji {

enum class SearchKind { First, Next };

inline constexpr std::uint8_t kDirectoryAttribute = 16;
inline constexpr std::int16_t kSearchFailed = 256;

// What one search step leaves behind: the entry found, and what the next step continues from.
// The caller keeps it untouched between the steps of one listing.
struct SearchRecord {
  std::uint8_t attribute = 0;  // 16 for a directory, 32 (archive) for a file
  std::string name;            // 8.3, upper case, at most 12 characters
  std::string fullName;        // as the host spells it; empty when the 8.3 name is all
  std::vector<DiskEntry> found;
  std::size_t next = 0;
};

// One search step over the disk services. `First` lists the directory of the pattern (drive,
// directory and a name with wildcards, such as A:\DOCS\*.*, at most 127 characters) once and
// yields its first matching entry; `Next` yields the following one without looking at the
// pattern or the disk again. Returns 0 when an entry was found, 256 when there is none (no
// further entry, no entry at all, no such path).
std::int16_t DirectorySearch(DiskServices& disks, SearchKind kind, const std::string& pattern,
                             SearchRecord& record);

// True when an 8.3 name matches a DOS wildcard name ("*.*", "*.BES", "DATA?.*").
bool MatchesDosPattern(const std::string& name, const std::string& pattern);

}  // namespace tenji
