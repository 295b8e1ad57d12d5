#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tenji {

// Texts of DOS names are walked character by character, never byte by byte: the second byte
// of a double-byte character may be any of 0x40-0x7E and 0x80-0xFC, among them the codes of
// "\", "|" and the lower-case letters.
// The length in bytes of the character that starts at `position` (2 for a double-byte
// character whose second byte is present, else 1).
std::size_t CharacterLength(std::string_view sjis, std::size_t position);

// ASCII letters a-z upper-cased; the bytes of double-byte characters are left alone.
std::string UpperCaseDosName(std::string_view sjis);

// The names of a DOS path split at "\" (and "/"), never inside a double-byte character.
// Empty names (from doubled or trailing separators) are kept, so the caller decides.
std::vector<std::string> SplitDosPath(std::string_view sjis);

// True when the last character is "\" itself, not the second byte of a double-byte character.
bool EndsWithBackslash(std::string_view sjis);

// True for a name DOS could hold as it stands: 1-8 bytes, optionally a point and 1-3 bytes,
// of upper-case letters, digits, ! # $ % & ' ( ) - @ ^ _ ` { } ~, half-width katakana and
// whole double-byte characters.
bool IsValidShortName(std::string_view sjis);

// A DOS file name without the dots, blanks and colons that end it, which DOS drops: "HARU.BSE."
// and "HARU.BSE:" name HARU.BSE. A name of nothing but these ("..") is left as it is.
std::string WithoutTrailingDots(std::string_view sjis);

}  // namespace tenji
