#pragma once

#include <cstdint>

namespace tenji {

class ScreenModel;

// How the 8x16 pixels behind one text cell are shown in a terminal: as a braille pattern
// of 2x4 sub-dots, each standing for a 4x4 block of pixels. The cell takes the colour most of
// its pixels have (the preview sheet, or the black screen); a sub-dot is raised where any
// pixel of its block has another colour, and is drawn in the most frequent of those colours
// (the preview dots on the sheet).
struct PixelCellLook {
  std::uint8_t pattern = 0;  // bit i is braille dot i + 1 (Unicode order)
  std::uint8_t dotColour = 0;
  std::uint8_t baseColour = 0;
};

inline constexpr int kPixelsPerCellAcross = 8;
inline constexpr int kPixelsPerCellDown = 16;

// row and column are the 1-based text cell.
PixelCellLook LookOfPixelCell(const ScreenModel& screen, int row, int column);

// The Unicode braille character of a pattern (U+2800 to U+28FF).
inline char32_t BrailleCharacter(std::uint8_t pattern) { return U'\u2800' + pattern; }

// For terminals whose code set has no braille patterns: one ASCII character telling whether
// the upper half, the lower half or both halves of the cell have raised sub-dots.
char AsciiForPattern(std::uint8_t pattern);

}  // namespace tenji
