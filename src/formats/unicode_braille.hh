#pragma once

#include <cstdint>
#include <string>

#include "formats/braille_page.hh"

namespace tenji {

// Unicode gives the braille patterns U+2800-U+28FF in the order of the dots: the low byte of
// the code point is the cell, bit 0 = dot 1 ... bit 7 = dot 8.
inline constexpr char32_t kFirstBraillePattern = 0x2800;
inline constexpr char32_t kLastBraillePattern = 0x28FF;

inline bool IsBraillePattern(char32_t character) {
  return character >= kFirstBraillePattern && character <= kLastBraillePattern;
}

// The three UTF-8 bytes of the pattern of `cell`.
void AppendBraillePattern(std::string& utf8, BrailleCell cell);

// "U+0041": how a message names a character.
std::string CodePointName(char32_t character);

}  // namespace tenji
