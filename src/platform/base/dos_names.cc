#include "platform/base/dos_names.hh"

#include "platform/base/shift_jis.hh"

#include <cstring>

namespace tenji {
namespace {

bool IsTrailByte(std::uint8_t byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool IsValidSingleByte(std::uint8_t byte) {
  if (byte >= 'A' && byte <= 'Z') return true;
  if (byte >= '0' && byte <= '9') return true;
  if (byte >= 0xA1 && byte <= 0xDF) return true;  // half-width katakana
  return byte != 0 && std::strchr("!#$%&'()-@^_`{}~", byte) != nullptr;
}

}  // namespace

std::size_t CharacterLength(std::string_view sjis, std::size_t position) {
  if (position + 1 < sjis.size() && IsShiftJisLeadByte(static_cast<std::uint8_t>(sjis[position])))
    return 2;
  return 1;
}

std::string UpperCaseDosName(std::string_view sjis) {
  std::string upper(sjis);
  for (std::size_t i = 0; i < upper.size();) {
    std::size_t length = CharacterLength(upper, i);
    if (length == 1 && upper[i] >= 'a' && upper[i] <= 'z')
      upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
    i += length;
  }
  return upper;
}

std::vector<std::string> SplitDosPath(std::string_view sjis) {
  std::vector<std::string> names(1);
  for (std::size_t i = 0; i < sjis.size();) {
    std::size_t length = CharacterLength(sjis, i);
    if (length == 1 && (sjis[i] == '\\' || sjis[i] == '/')) {
      names.emplace_back();
    } else {
      names.back().append(sjis.substr(i, length));
    }
    i += length;
  }
  return names;
}

bool EndsWithBackslash(std::string_view sjis) {
  bool backslash = false;
  for (std::size_t i = 0; i < sjis.size();) {
    std::size_t length = CharacterLength(sjis, i);
    backslash = length == 1 && sjis[i] == '\\';
    i += length;
  }
  return backslash;
}

bool IsValidShortName(std::string_view sjis) {
  std::size_t base = 0;
  std::size_t extension = 0;
  bool point = false;
  for (std::size_t i = 0; i < sjis.size();) {
    auto byte = static_cast<std::uint8_t>(sjis[i]);
    std::size_t length = 1;
    if (byte == '.') {
      if (point || base == 0) return false;
      point = true;
    } else if (IsShiftJisLeadByte(byte)) {
      if (i + 1 >= sjis.size() || !IsTrailByte(static_cast<std::uint8_t>(sjis[i + 1])))
        return false;
      length = 2;
    } else if (!IsValidSingleByte(byte)) {
      return false;
    }
    if (byte != '.') (point ? extension : base) += length;
    i += length;
  }
  if (base < 1 || base > 8 || extension > 3) return false;
  return !point || extension > 0;
}

std::string WithoutTrailingDots(std::string_view sjis) {
  // The last name of the path begins after its last separator or behind the drive.
  std::size_t start = sjis.size() >= 2 && sjis[1] == ':' ? 2 : 0;
  for (std::size_t i = start; i < sjis.size(); i += CharacterLength(sjis, i))
    if (sjis[i] == '\\' || sjis[i] == '/') start = i + 1;
  // No byte of these three is ever the second byte of a double-byte character.
  std::size_t end = sjis.size();
  while (end > start && (sjis[end - 1] == '.' || sjis[end - 1] == ' ' || sjis[end - 1] == ':'))
    --end;
  if (end == start) return std::string(sjis);
  return std::string(sjis.substr(0, end));
}

}  // namespace tenji
