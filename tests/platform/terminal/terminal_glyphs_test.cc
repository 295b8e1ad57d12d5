#include "platform/terminal/terminal_glyphs.hh"

#include <gtest/gtest.h>

#include "platform/terminal/terminal_colours.hh"

namespace tenji {
namespace {

// The console shows code page 932 as DOS/V does: paths keep their backslash, "(0～10:…)" its
// fullwidth tilde.
TEST(TerminalGlyphs, CodePage932Characters) {
  ShiftJisGlyphs glyphs;
  EXPECT_EQ(glyphs.Single(0x5C), U'\\');
  EXPECT_EQ(glyphs.Single(0x7E), U'~');
  EXPECT_EQ(glyphs.Single('A'), U'A');
  EXPECT_EQ(glyphs.Single(0xA1), U'\uFF61');
  EXPECT_EQ(glyphs.Single(0xDF), U'\uFF9F');
  EXPECT_EQ(glyphs.Double(0x81, 0x60), U'\uFF5E');
  EXPECT_EQ(glyphs.Double(0x82, 0xA0), U'\u3042');
  EXPECT_EQ(glyphs.Double(0x92, 0x86), U'\u4E2D');  // 中
}

TEST(TerminalGlyphs, BytesThatAreNoCharacter) {
  ShiftJisGlyphs glyphs;
  for (int byte : {0x00, 0x0D, 0x1B, 0x7F, 0x80, 0xA0, 0xFD, 0xFF})
    EXPECT_EQ(glyphs.Single(static_cast<std::uint8_t>(byte)), 0u) << byte;
  EXPECT_EQ(glyphs.Double(0x81, 0x20), 0u);
  EXPECT_EQ(glyphs.Double(0x81, 0x20), 0u);  // remembered the same way
}

TEST(TerminalGlyphs, EncodeAndJisAlternatives) {
  ShiftJisGlyphs glyphs;
  EXPECT_EQ(glyphs.Encode(U'\uFF5E'), "\x81\x60");
  EXPECT_EQ(glyphs.Encode(U'\\'), "\\");
  EXPECT_EQ(glyphs.Encode(U'\U0001F600'), "");
  EXPECT_EQ(JisAlternative(U'\uFF5E'), U'\u301C');
  EXPECT_EQ(JisAlternative(U'A'), 0u);
}

// Normal, Dim and Selected (15, 7 and 0 on 7) look different however many colours the
// terminal has.
TEST(TerminalColours, HighlightStatesStayApart) {
  for (int colourCount : {256, 16, 8, 0}) {
    TerminalColours normal = TerminalColoursFor(15, 0, colourCount);
    TerminalColours dim = TerminalColoursFor(7, 0, colourCount);
    TerminalColours selected = TerminalColoursFor(0, 7, colourCount);
    auto same = [](const TerminalColours& a, const TerminalColours& b) {
      return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold &&
             a.dim == b.dim && a.reverse == b.reverse;
    };
    EXPECT_FALSE(same(normal, dim)) << colourCount;
    EXPECT_FALSE(same(dim, selected)) << colourCount;
    EXPECT_FALSE(same(normal, selected)) << colourCount;
  }
  // The PC palette in ANSI order: blue (1) is ANSI 4, bright red (12) ANSI 9.
  EXPECT_EQ(TerminalColoursFor(1, 12, 16).foreground, 4);
  EXPECT_EQ(TerminalColoursFor(1, 12, 16).background, 9);
  EXPECT_TRUE(TerminalColoursFor(8, 0, 8).bold);  // grey as bold black
}

}  // namespace
}  // namespace tenji
