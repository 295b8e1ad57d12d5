#include "files/directory_search.hh"

#include "platform/base/dos_names.hh"

namespace tenji {
namespace {

constexpr std::size_t kMaxPattern = 127;

// Splits "A:\DOCS\*.*" after its last "\" (never inside a double-byte character).
void SplitPattern(const std::string& pattern, std::string& directory, std::string& name) {
  std::size_t cut = 0;
  for (std::size_t i = 0; i < pattern.size();) {
    std::size_t length = CharacterLength(pattern, i);
    if (length == 1 && (pattern[i] == '\\' || pattern[i] == '/' || (i == 1 && pattern[i] == ':')))
      cut = i + 1;
    i += length;
  }
  directory = pattern.substr(0, cut);
  name = pattern.substr(cut);
}

// The 11 characters of a name in the directory's blank-padded form; "*" fills its part with
// "?". Double-byte characters stay whole.
std::string Padded(const std::string& name) {
  std::size_t point = name.find('.');
  std::string parts[2] = {name.substr(0, point),
                          point == std::string::npos ? std::string() : name.substr(point + 1)};
  std::string padded;
  const std::size_t widths[2] = {8, 3};
  for (int p = 0; p < 2; ++p) {
    std::string field;
    const std::string& part = parts[p];
    for (std::size_t i = 0; i < part.size() && field.size() < widths[p];) {
      std::size_t length = CharacterLength(part, i);
      if (length == 1 && part[i] == '*') {
        field.append(widths[p] - field.size(), '?');
        break;
      }
      if (field.size() + length > widths[p]) break;
      field.append(part, i, length);
      i += length;
    }
    field.resize(widths[p], ' ');
    padded += field;
  }
  return padded;
}

}  // namespace

bool MatchesDosPattern(const std::string& name, const std::string& pattern) {
  if (name == "." || name == "..") return pattern == "*.*" || pattern == "*" || pattern == name;
  std::string wanted = Padded(UpperCaseDosName(pattern));
  std::string have = Padded(name);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] == '?') continue;
    if (wanted[i] != have[i]) return false;
  }
  return true;
}

std::int16_t DirectorySearch(DiskServices& disks, SearchKind kind, const std::string& pattern,
                             SearchRecord& record) {
  if (kind == SearchKind::First) {
    record = SearchRecord{};
    if (pattern.size() > kMaxPattern) return kSearchFailed;
    std::string directory, name;
    SplitPattern(pattern, directory, name);
    if (name.empty()) return kSearchFailed;
    std::vector<DiskEntry> entries;
    if (disks.ListDirectory(directory, entries) != 0) return kSearchFailed;
    for (DiskEntry& entry : entries)
      if (MatchesDosPattern(entry.name, name)) record.found.push_back(std::move(entry));
  }
  if (record.next >= record.found.size()) return kSearchFailed;
  const DiskEntry& entry = record.found[record.next++];
  record.attribute = entry.directory ? kDirectoryAttribute : std::uint8_t{32};
  record.name = entry.name;
  record.fullName = entry.fullName;
  return 0;
}

}  // namespace tenji
