#include "console/highlight.hh"

#include <gtest/gtest.h>

#include "console/console_fixture.hh"

namespace tenji {
namespace {

using testing::ConsoleFixture;

struct HighlightColours {
  DisplayProfile profile;
  int state;
  int foreground;
  int background;
};

// Starting from colours 8 on 4 shows which colours each state sets and which it leaves.
TEST(SetHighlight, SetsTheColoursOfEachStateAndProfile) {
  const HighlightColours cases[] = {
      {DisplayProfile::Vga480, 0, 15, 4},   {DisplayProfile::Vga480, -1, 7, 4},
      {DisplayProfile::Vga480, 1, 15, 4},   {DisplayProfile::Vga480, 2, 8, 4},
      {DisplayProfile::Vga480, -2, 8, 4},   {DisplayProfile::Line400, -1, 7, 0},
      {DisplayProfile::Line400, 1, 0, 7},   {DisplayProfile::Line400, 5, 8, 4},
  };
  for (const HighlightColours& c : cases) {
    SCOPED_TRACE(c.state);
    ConsoleFixture f(c.profile);
    f.screen.SetColours(8, 4);
    SetHighlight(f.console, c.state);
    EXPECT_EQ(f.screen.Foreground(), c.foreground);
    EXPECT_EQ(f.screen.Background(), c.background);
  }
}

// Normal on Line400 asks for the foreground alone; the text screen of mode 0 takes that as the
// end of reverse video, so a selected entry followed by normal text stays readable.
TEST(SetHighlight, NormalAfterSelectedIsReadableOnLine400) {
  ConsoleFixture f(DisplayProfile::Line400);
  SetHighlight(f.console, HighlightState::Selected);
  f.screen.Write("A");
  SetHighlight(f.console, HighlightState::Normal);
  f.screen.Write("B");
  EXPECT_EQ(f.Foregrounds(1, 1, 2), "07");
  EXPECT_EQ(f.Backgrounds(1, 1, 2), "70");
}

}  // namespace
}  // namespace tenji
