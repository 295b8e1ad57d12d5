#pragma once

#include <cstdint>
#include <vector>

namespace tenji {

// A dot pattern: bit 0 = dot 1 ... bit 5 = dot 6 (the left column top down, then the right);
// bits 6 and 7 are dots 7 and 8 of an eight-dot cell, which the embosser cannot make.
using BrailleCell = std::uint8_t;

inline constexpr BrailleCell kSixDots = 0x3f;

using BrailleLine = std::vector<BrailleCell>;

// One page of cells as the embosser lays it: lines from the top, cells from the left.
struct BraillePage {
  std::vector<BrailleLine> lines;
  bool operator==(const BraillePage&) const = default;
};

}  // namespace tenji
