#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "formats/braille_page.hh"

namespace tenji::testing {

// Cells written as their dot numbers, one group a cell, "0" for a blank: "5 16 0 256".
inline BrailleLine CellsFromDots(std::string_view text) {
  BrailleLine cells;
  std::istringstream groups{std::string(text)};
  std::string group;
  while (groups >> group) {
    BrailleCell cell = 0;
    for (char dot : group)
      if (dot >= '1' && dot <= '8') cell |= static_cast<BrailleCell>(1u << (dot - '1'));
    cells.push_back(cell);
  }
  return cells;
}

inline std::string DotsOfCells(const BrailleLine& cells) {
  std::string text;
  for (BrailleCell cell : cells) {
    if (!text.empty()) text += ' ';
    if (cell == 0) text += '0';
    for (int dot = 0; dot < 8; ++dot)
      if (cell & (1u << dot)) text += static_cast<char>('1' + dot);
  }
  return text;
}

}  // namespace tenji::testing
