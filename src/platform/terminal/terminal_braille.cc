#include "platform/terminal/terminal_braille.hh"

#include <array>

#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

// Unicode numbers the braille dots 1-2-3-7 down the left column and 4-5-6-8 down the right.
constexpr std::array<std::array<std::uint8_t, 4>, 2> kDotBit = {{
    {0x01, 0x02, 0x04, 0x40},
    {0x08, 0x10, 0x20, 0x80},
}};

std::uint8_t MostFrequent(const std::array<int, 16>& counts, int excluded) {
  int best = -1;
  for (int colour = 0; colour < 16; ++colour) {
    if (colour == excluded || counts[colour] == 0) continue;
    if (best < 0 || counts[colour] > counts[best]) best = colour;
  }
  return static_cast<std::uint8_t>(best < 0 ? 0 : best);
}

}  // namespace

PixelCellLook LookOfPixelCell(const ScreenModel& screen, int row, int column) {
  const int left = (column - 1) * kPixelsPerCellAcross;
  const int top = (row - 1) * kPixelsPerCellDown;
  std::array<int, 16> counts{};
  for (int y = top; y < top + kPixelsPerCellDown; ++y)
    for (int x = left; x < left + kPixelsPerCellAcross; ++x) ++counts[screen.Pixel(x, y) & 15];

  PixelCellLook look;
  look.baseColour = MostFrequent(counts, -1);
  std::array<int, 16> otherCounts{};
  for (int half = 0; half < 2; ++half) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      bool raised = false;
      for (int y = top + quarter * 4; y < top + quarter * 4 + 4; ++y) {
        for (int x = left + half * 4; x < left + half * 4 + 4; ++x) {
          std::uint8_t colour = screen.Pixel(x, y) & 15;
          if (colour != look.baseColour) {
            raised = true;
            ++otherCounts[colour];
          }
        }
      }
      if (raised) look.pattern |= kDotBit[half][quarter];
    }
  }
  look.dotColour = look.pattern == 0 ? look.baseColour : MostFrequent(otherCounts, look.baseColour);
  return look;
}

char AsciiForPattern(std::uint8_t pattern) {
  const bool upper = (pattern & 0x1B) != 0;  // dots 1, 2, 4, 5
  const bool lower = (pattern & 0xE4) != 0;  // dots 3, 6, 7, 8
  if (upper && lower) return ':';
  if (upper) return '\'';
  if (lower) return '.';
  return ' ';
}

}  // namespace tenji
