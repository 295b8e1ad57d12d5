#include "formats/unicode_braille.hh"

#include <cstdio>

namespace tenji {

void AppendBraillePattern(std::string& utf8, BrailleCell cell) {
  const char32_t character = kFirstBraillePattern + cell;
  utf8 += static_cast<char>(0xE0 | (character >> 12));
  utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  utf8 += static_cast<char>(0x80 | (character & 0x3F));
}

std::string CodePointName(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

}  // namespace tenji
