#include "platform/terminal/terminal_glyphs.hh"

#include <iconv.h>

#include <stdexcept>

namespace tenji {
namespace {

iconv_t Open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("no text conversion from ") + from + " to " + to);
  return cd;
}

bool IsPrintable(char32_t character) {
  return character >= 0x20 && character != 0x7F && !(character >= 0x80 && character < 0xA0);
}

}  // namespace

ShiftJisGlyphs::ShiftJisGlyphs()
    : toUnicode_(Open("UTF-32BE", "CP932")), fromUnicode_(Open("CP932", "UTF-32BE")) {
  for (int byte = 0x20; byte < 0x100; ++byte) {
    char text = static_cast<char>(byte);
    single_[byte] = Decode(&text, 1);
  }
}

ShiftJisGlyphs::~ShiftJisGlyphs() {
  iconv_close(static_cast<iconv_t>(toUnicode_));
  iconv_close(static_cast<iconv_t>(fromUnicode_));
}

char32_t ShiftJisGlyphs::Decode(const char* bytes, std::size_t size) {
  iconv_t cd = static_cast<iconv_t>(toUnicode_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  unsigned char out[8] = {};
  char* in = const_cast<char*>(bytes);
  std::size_t inLeft = size;
  char* outPointer = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof out;
  if (iconv(cd, &in, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) return 0;
  // Exactly one character must come out of the bytes of one cell.
  if (inLeft != 0 || sizeof out - outLeft != 4) return 0;
  char32_t character = (char32_t{out[0]} << 24) | (char32_t{out[1]} << 16) |
                       (char32_t{out[2]} << 8) | char32_t{out[3]};
  return IsPrintable(character) ? character : 0;
}

char32_t ShiftJisGlyphs::Double(std::uint8_t lead, std::uint8_t trail) {
  const std::uint16_t key = static_cast<std::uint16_t>(lead << 8 | trail);
  auto found = double_.find(key);
  if (found != double_.end()) return found->second;
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  char32_t character = Decode(bytes, 2);
  double_.emplace(key, character);
  return character;
}

std::string ShiftJisGlyphs::Encode(char32_t character) {
  iconv_t cd = static_cast<iconv_t>(fromUnicode_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char in[4] = {static_cast<char>(character >> 24), static_cast<char>(character >> 16),
                static_cast<char>(character >> 8), static_cast<char>(character)};
  char* inPointer = in;
  std::size_t inLeft = sizeof in;
  char out[8];
  char* outPointer = out;
  std::size_t outLeft = sizeof out;
  if (iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
    return {};
  return std::string(out, sizeof out - outLeft);
}

char32_t JisAlternative(char32_t character) {
  switch (character) {
    case U'\uFF5E': return U'\u301C';  // fullwidth tilde / wave dash
    case U'\u2225': return U'\u2016';  // parallel to / double vertical line
    case U'\uFF0D': return U'\u2212';  // fullwidth hyphen-minus / minus sign
    case U'\uFFE0': return U'\u00A2';  // cent sign
    case U'\uFFE1': return U'\u00A3';  // pound sign
    case U'\uFFE2': return U'\u00AC';  // not sign
    default: return 0;
  }
}

}  // namespace tenji
