#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tenji {

// The program's texts are written in the source as UTF-8 and used as Shift-JIS (code page 932,
// as DOS/V writes it: 0x5C is the backslash). Conversion failures are program faults.
std::string ToShiftJis(std::string_view utf8);
// For showing Shift-JIS bytes outside the console (standard error, file names). Bytes that do
// not convert become "?".
std::string ShiftJisToUtf8(std::string_view sjis);
// The same into any iconv target (a terminal's locale code set).
std::string ShiftJisTo(std::string_view sjis, const char* toCode);

// The first byte of a two-byte Shift-JIS character.
bool IsShiftJisLeadByte(std::uint8_t byte);

}  // namespace tenji
