#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/base/text_converter.hh"

namespace tenji {

// Characters of the Shift-JIS screen (code page 932, so 0x5C is the backslash and 0x8160 the
// fullwidth tilde) as Unicode characters for the terminal, and typed characters back to
// Shift-JIS. Conversions are looked up once and remembered: the screen is redrawn often.
class ShiftJisGlyphs {
 public:
  ShiftJisGlyphs();
  ShiftJisGlyphs(const ShiftJisGlyphs&) = delete;
  ShiftJisGlyphs& operator=(const ShiftJisGlyphs&) = delete;

  // The character of a single-byte cell; 0 when the byte is no printable character.
  char32_t Single(std::uint8_t byte) const { return single_[byte]; }
  // The character of a lead and trail byte; 0 when the pair is no character.
  char32_t Double(std::uint8_t lead, std::uint8_t trail);
  // The Shift-JIS bytes of a character; empty when code page 932 has none.
  std::string Encode(char32_t character);

 private:
  char32_t Decode(const char* bytes, std::size_t size);

  TextConverter toUnicode_;
  TextConverter fromUnicode_;
  char32_t single_[256] = {};
  std::unordered_map<std::uint16_t, char32_t> double_;
};

// Code page 932 and JIS-based code sets (EUC-JP, Shift_JIS) disagree on a few characters; a
// terminal whose code set lacks the code page 932 form gets the JIS form instead.
char32_t JisAlternative(char32_t character);

}  // namespace tenji
