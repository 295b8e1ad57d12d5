#pragma once

#include <string>
#include <string_view>

namespace tenji {

// Upper-cases the bytes of the ASCII letters a to z and leaves every other byte as it is,
// whatever the locale. It works byte by byte: the second byte of a Shift-JIS character can be
// a letter, so it is meant for names, device texts and keys, not for Japanese text.
char AsciiUpper(char c);
std::string AsciiUpper(std::string_view text);

}  // namespace tenji
