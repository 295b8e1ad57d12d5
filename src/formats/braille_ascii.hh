#pragma once

#include <cstdint>
#include <string_view>

namespace tenji {

// Braille ASCII in order of the dot pattern: the character at position k is the cell of value k.
inline constexpr std::string_view kBrailleAsciiTable =
    " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";
static_assert(kBrailleAsciiTable.size() == 64);

// The cell of a text byte; a byte outside the table (lower case, control bytes, bytes of 128
// and above) is the full cell.
std::uint8_t BrailleAsciiCell(std::uint8_t byte);

}  // namespace tenji
