#include "formats/braille_ascii.hh"

#include <array>

namespace tenji {
namespace {

constexpr std::array<std::uint8_t, 256> BuildLookup() {
  std::array<std::uint8_t, 256> cells{};
  for (auto& cell : cells) cell = 63;
  for (std::size_t k = 0; k < kBrailleAsciiTable.size(); ++k)
    cells[static_cast<unsigned char>(kBrailleAsciiTable[k])] = static_cast<std::uint8_t>(k);
  return cells;
}

constexpr std::array<std::uint8_t, 256> kCellOfByte = BuildLookup();

}  // namespace

std::uint8_t BrailleAsciiCell(std::uint8_t byte) { return kCellOfByte[byte]; }

}  // namespace tenji
