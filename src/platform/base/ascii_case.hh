#pragma once

#include <string>
#include <string_view>

namespace tenji {

// Upper-cases the ASCII letters a to z and leaves every other byte as it is, so that the bytes
// of a Shift-JIS text and the letters of any locale stay untouched.
char AsciiUpper(char c);
std::string AsciiUpper(std::string_view text);

}  // namespace tenji
