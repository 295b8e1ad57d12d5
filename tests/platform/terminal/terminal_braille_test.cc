#include "platform/terminal/terminal_braille.hh"

#include <gtest/gtest.h>

#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

TEST(TerminalBraille, EmptyPlaneRaisesNothing) {
  ScreenModel screen(DisplayProfile::Vga480);
  PixelCellLook look = LookOfPixelCell(screen, 1, 1);
  EXPECT_EQ(look.pattern, 0);
  EXPECT_EQ(look.baseColour, 0);
}

// One pixel in each 4x4 block of the cell at row 2, column 3 (pixels x 16-23, y 16-31) raises
// the braille dot of that block, in Unicode's numbering.
TEST(TerminalBraille, EachBlockRaisesItsDot) {
  struct Case {
    int x, y;
    std::uint8_t bit;
  };
  const Case cases[] = {
      {16, 16, 0x01}, {19, 23, 0x02}, {17, 24, 0x04}, {16, 31, 0x40},
      {20, 16, 0x08}, {23, 20, 0x10}, {21, 27, 0x20}, {23, 31, 0x80},
  };
  for (const Case& c : cases) {
    ScreenModel screen(DisplayProfile::Vga480);
    screen.SetPixel(c.x, c.y, 15);
    PixelCellLook look = LookOfPixelCell(screen, 2, 3);
    EXPECT_EQ(look.pattern, c.bit) << c.x << "," << c.y;
    EXPECT_EQ(look.dotColour, 15);
  }
}

// The preview: dots (15) on the sheet (7) show as dots of colour 15 over a cell of colour 7;
// the sheet alone shows no dots.
TEST(TerminalBraille, PreviewDotsOverTheSheet) {
  ScreenModel screen(DisplayProfile::Vga480);
  screen.FillRect(200, 45, 440, 428, 7);
  PixelCellLook plain = LookOfPixelCell(screen, 10, 30);
  EXPECT_EQ(plain.pattern, 0);
  EXPECT_EQ(plain.baseColour, 7);

  // Text row 10, column 30 covers pixels x 232-239, y 144-159.
  screen.SetPixel(232, 144, 15);
  screen.SetPixel(239, 159, 15);
  PixelCellLook dotted = LookOfPixelCell(screen, 10, 30);
  EXPECT_EQ(dotted.pattern, 0x01 | 0x80);
  EXPECT_EQ(dotted.dotColour, 15);
  EXPECT_EQ(dotted.baseColour, 7);
}

// At the sheet's edge the cell keeps the colour most of its pixels have: the top edge of the
// sheet (rows 45-47 of the cell's 32-47) shows as the lowest sub-dots in the sheet colour.
TEST(TerminalBraille, SheetEdgeShowsAsDotsOfTheSheetColour) {
  ScreenModel screen(DisplayProfile::Vga480);
  screen.FillRect(200, 45, 440, 428, 7);
  PixelCellLook edge = LookOfPixelCell(screen, 3, 30);
  EXPECT_EQ(edge.baseColour, 0);
  EXPECT_EQ(edge.pattern, 0x40 | 0x80);
  EXPECT_EQ(edge.dotColour, 7);
}

TEST(TerminalBraille, CharacterAndAsciiForms) {
  EXPECT_EQ(BrailleCharacter(0), U'\u2800');
  EXPECT_EQ(BrailleCharacter(0xFF), U'\u28FF');
  EXPECT_EQ(AsciiForPattern(0), ' ');
  EXPECT_EQ(AsciiForPattern(0x01), '\'');
  EXPECT_EQ(AsciiForPattern(0x80), '.');
  EXPECT_EQ(AsciiForPattern(0x09 | 0x40), ':');
}

}  // namespace
}  // namespace tenji
