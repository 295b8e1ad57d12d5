#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tenji {

// One character of a UTF-8 text: its code point and its length in bytes. A byte that does not
// begin a valid sequence is a character of length 1 with the code point `kInvalidCodePoint`.
struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 0;
};
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

Utf8Char Utf8CharAt(std::string_view text, std::size_t offset);
bool IsValidUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
// The code points of a text, an invalid byte as `kInvalidCodePoint`.
std::vector<char32_t> CodePointsOf(std::string_view text);

}  // namespace tenji
