#include "platform/screen/screen_model.hh"

#include <gtest/gtest.h>

#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

std::string Sjis(std::string_view utf8) { return ToShiftJis(utf8); }
std::string Row(const ScreenModel& screen, int row) { return ShiftJisToUtf8(screen.RowText(row)); }
std::pair<int, int> Cursor(const ScreenModel& screen) {
  return {screen.CursorRow(), screen.CursorColumn()};
}
// Marks rows 1..n with their own number so that scrolling shows which rows moved.
void NumberRows(ScreenModel& screen, int n) {
  for (int r = 1; r <= n; ++r) {
    screen.MoveCursor(r, 1);
    screen.Write("row" + std::to_string(r));
  }
}

TEST(ScreenModel, WritesWithAndWithoutLineEnd) {
  ScreenModel screen;
  screen.MoveCursor(3, 5);
  screen.Write("abc");
  EXPECT_EQ(Cursor(screen), std::make_pair(3, 8));
  screen.Write("de", true);
  EXPECT_EQ(Row(screen, 3), "    abcde");
  EXPECT_EQ(Cursor(screen), std::make_pair(4, 1));
  screen.LineEnd();
  EXPECT_EQ(Cursor(screen), std::make_pair(5, 1));
}

struct WrapCase {
  const char* what;
  int column;
  const char* text;
  const char* row3;
  const char* row4;
  std::pair<int, int> cursor;
};

TEST(ScreenModel, ContinuesOnTheNextRowPastColumnEighty) {
  const WrapCase cases[] = {
      {"single bytes wrap", 75, "abcdefghij", "abcdef", "ghij", {4, 5}},
      {"ending on column 80 waits for the next character", 78, "abc", "abc", "", {3, 80}},
      {"a double-byte character never splits", 79, "aあ", "a", "あ", {4, 3}},
      {"a double-byte character at column 80 moves on", 80, "あ", "", "あ", {4, 3}},
      {"a double-byte character filling 79-80 stays", 79, "あい", "あ", "い", {4, 3}},
      {"half-width katakana take one column each", 78, "ｱｲｳｴ", "ｱｲｳ", "ｴ", {4, 2}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenModel screen;
    screen.MoveCursor(3, c.column);
    screen.Write(Sjis(c.text));
    std::string row3 = std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.row3;
    row3.erase(row3.find_last_not_of(' ') + 1);
    EXPECT_EQ(Row(screen, 3), row3);
    EXPECT_EQ(Row(screen, 4), c.row4);
    EXPECT_EQ(Cursor(screen), c.cursor);
  }
}

TEST(ScreenModel, ExactlyEightyColumnsAndALineEndMakeOneRow) {
  ScreenModel screen;
  screen.MoveCursor(3, 1);
  screen.Write(std::string(80, 'x'), true);
  EXPECT_EQ(Cursor(screen), std::make_pair(4, 1));
  screen.Write("next");
  EXPECT_EQ(Row(screen, 4), "next");
}

TEST(ScreenModel, KeepsTheHalvesOfDoubleByteCharacters) {
  ScreenModel screen;
  screen.Write(Sjis("あいう"));
  EXPECT_EQ(screen.Cell(1, 1).part, ScreenCell::Part::Lead);
  EXPECT_EQ(screen.Cell(1, 2).part, ScreenCell::Part::Trail);
  screen.Write(Sjis("ｶ"));
  EXPECT_EQ(screen.Cell(1, 7).part, ScreenCell::Part::Single);
  EXPECT_EQ(screen.Cell(1, 7).byte, 0xB6);
  // Writing over one half of a character leaves a blank in the other half.
  screen.MoveCursor(1, 2);
  screen.Write("x");
  screen.MoveCursor(1, 5);
  screen.Write("y");
  EXPECT_EQ(Row(screen, 1), " xいy ｶ");
  EXPECT_EQ(screen.Cell(1, 1).part, ScreenCell::Part::Single);
  EXPECT_EQ(screen.Cell(1, 6).part, ScreenCell::Part::Single);
  // A double-byte character written across two others blanks both of their other halves.
  screen.MoveCursor(2, 1);
  screen.Write(Sjis("かきく"));
  screen.MoveCursor(2, 2);
  screen.Write(Sjis("え"));
  EXPECT_EQ(Row(screen, 2), " え く");
}

TEST(ScreenModel, ScrollsOnlyTheTextRegion) {
  ScreenModel screen;
  NumberRows(screen, 30);
  screen.SetTextRegion(6, 10);
  screen.MoveCursor(10, 1);
  screen.Write("new", true);  // a line end on the region's bottom row scrolls the region
  EXPECT_EQ(Row(screen, 5), "row5");
  EXPECT_EQ(Row(screen, 6), "row7");
  EXPECT_EQ(Row(screen, 9), "new10");
  EXPECT_EQ(Row(screen, 10), "");
  EXPECT_EQ(Row(screen, 11), "row11");
  EXPECT_EQ(Cursor(screen), std::make_pair(10, 1));
  // A wrap on the region's bottom row scrolls it as well.
  screen.Write(std::string(80, 'w') + "z");
  EXPECT_EQ(Row(screen, 9), std::string(80, 'w'));
  EXPECT_EQ(Row(screen, 10), "z");
  EXPECT_EQ(Row(screen, 11), "row11");
  // A line end above the region only moves down.
  screen.MoveCursor(2, 1);
  screen.LineEnd();
  EXPECT_EQ(Cursor(screen), std::make_pair(3, 1));
  EXPECT_EQ(Row(screen, 1), "row1");

  screen.ClearTextRegion();
  for (int r = 6; r <= 10; ++r) EXPECT_EQ(Row(screen, r), "") << r;
  EXPECT_EQ(Row(screen, 5), "row5");
  EXPECT_EQ(Row(screen, 11), "row11");

  screen.ResetTextRegion();
  EXPECT_EQ(screen.RegionTop(), 1);
  EXPECT_EQ(screen.RegionBottom(), 30);
  screen.MoveCursor(30, 1);
  screen.LineEnd();
  EXPECT_EQ(Row(screen, 1), "row2");
  EXPECT_EQ(Row(screen, 29), "row30");
  EXPECT_EQ(Row(screen, 30), "");
}

TEST(ScreenModel, TextKeepsToItsColumnsAndScrollsWithoutMovingWhatStandsRightOfThem) {
  ScreenModel screen;
  for (int r = 1; r <= 30; ++r) {
    screen.MoveCursor(r, 48);
    screen.Write("|" + std::to_string(r));  // what stands right of the text, as the sheet does
  }
  screen.SetTextRight(47);
  screen.SetTextRegion(5, 30);
  screen.MoveCursor(29, 1);
  // 47 columns, then the rest on the next row; a double-byte character that would straddle
  // column 47 goes to the next row whole.
  screen.Write(std::string(46, 'a') + Sjis("点") + "b", true);
  EXPECT_EQ(Row(screen, 28).substr(0, 47), std::string(46, 'a') + " ");
  EXPECT_EQ(Row(screen, 29).substr(0, 4), "点b");
  EXPECT_EQ(Row(screen, 28).substr(47), "|28");  // scrolled text, the right side in place
  EXPECT_EQ(Row(screen, 30).substr(47), "|30");
  EXPECT_EQ(Row(screen, 5).substr(47), "|5");
  EXPECT_EQ(Cursor(screen), std::make_pair(30, 1));
  // A pending wrap stands at column 47 now.
  screen.Write(std::string(47, 'c'));
  EXPECT_EQ(screen.Place(), (CursorPlace{30, 47, true}));
  screen.ClearTextRegion();
  EXPECT_EQ(Row(screen, 30), std::string(47, ' ') + "|30");
  // Clearing the screen gives text the whole width again.
  screen.ClearScreen();
  EXPECT_EQ(screen.TextRight(), 80);
}

TEST(ScreenModel, IgnoresAnUpsideDownRegionAndKeepsRegionsOnTheScreen) {
  ScreenModel screen(DisplayProfile::Line400);
  screen.SetTextRegion(6, 25);
  screen.SetTextRegion(10, 5);
  EXPECT_EQ(screen.RegionTop(), 6);
  EXPECT_EQ(screen.RegionBottom(), 25);
  screen.SetTextRegion(6, 30);
  EXPECT_EQ(screen.RegionBottom(), 25);
}

TEST(ScreenModel, WritesBlanksAndNumbers) {
  ScreenModel screen;
  screen.Write("abcdef");
  screen.MoveCursor(1, 2);
  screen.WriteBlanks(3);
  EXPECT_EQ(Row(screen, 1), "a   ef");
  EXPECT_EQ(Cursor(screen), std::make_pair(1, 5));
  screen.WriteBlanks(0);
  screen.WriteBlanks(-4);
  EXPECT_EQ(Cursor(screen), std::make_pair(1, 5));

  struct NumberCase {
    int value;
    bool trailingBlank;
    const char* text;
  };
  const NumberCase numbers[] = {
      {5, false, " 5"}, {0, true, " 0 "}, {-5, false, "-5"}, {-32768, true, "-32768 "},
      {32767, false, " 32767"},
  };
  for (const NumberCase& n : numbers) {
    ScreenModel s;
    s.Write("[");
    s.WriteNumber(n.value, n.trailingBlank);
    s.Write("]");
    EXPECT_EQ(Row(s, 1), std::string("[") + n.text + "]");
  }
}

TEST(ScreenModel, GivesEachCellTheColoursInForce) {
  ScreenModel vga(DisplayProfile::Vga480);
  vga.SetColours(0, 7);
  vga.Write("a");
  vga.SetColour(15);  // mode 12 keeps the background
  vga.Write("b");
  EXPECT_EQ(vga.Cell(1, 1), (ScreenCell{'a', ScreenCell::Part::Single, 0, 7}));
  EXPECT_EQ(vga.Cell(1, 2), (ScreenCell{'b', ScreenCell::Part::Single, 15, 7}));

  ScreenModel line(DisplayProfile::Line400);
  line.SetColours(0, 7);
  line.Write("a");
  line.SetColour(7);  // mode 0 ends reverse video
  line.Write("b");
  EXPECT_EQ(line.Cell(1, 1), (ScreenCell{'a', ScreenCell::Part::Single, 0, 7}));
  EXPECT_EQ(line.Cell(1, 2), (ScreenCell{'b', ScreenCell::Part::Single, 7, 0}));
}

TEST(ScreenModel, ClearsTextAndGraphicsAndHomesTheCursor) {
  ScreenModel screen;
  screen.MoveCursor(12, 40);
  screen.Write("text");
  screen.FillRect(0, 0, 639, 479, 7);
  screen.ClearScreen();
  EXPECT_EQ(Cursor(screen), std::make_pair(1, 1));
  for (int r = 1; r <= 30; ++r) EXPECT_EQ(Row(screen, r), "");
  EXPECT_EQ(screen.Pixel(0, 0), 0);
  EXPECT_EQ(screen.Pixel(639, 479), 0);
}

struct ModeCase {
  int mode;
  int rows;
  int pixelHeight;
};

TEST(ScreenModel, ScreenModesSetRowsAndTheGraphicsPlane) {
  const ModeCase modes[] = {{12, 30, 480}, {0, 25, 400}};
  for (const ModeCase& m : modes) {
    SCOPED_TRACE(m.mode);
    ScreenModel screen;
    screen.Write("old");
    screen.SetScreenMode(m.mode);
    EXPECT_EQ(screen.Mode(), m.mode);
    EXPECT_EQ(screen.Rows(), m.rows);
    EXPECT_EQ(screen.PixelWidth(), 640);
    EXPECT_EQ(screen.PixelHeight(), m.pixelHeight);
    EXPECT_EQ(screen.RegionBottom(), m.rows);
    EXPECT_EQ(Row(screen, 1), "");
    screen.MoveCursor(99, 99);
    EXPECT_EQ(Cursor(screen), std::make_pair(m.rows, 80));

    screen.SetPixel(639, m.pixelHeight - 1, 15);
    EXPECT_EQ(screen.Pixel(639, m.pixelHeight - 1), 15);
    const std::uint64_t before = screen.Generation();
    for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, m.pixelHeight}})
      screen.SetPixel(x, y, 15);
    EXPECT_EQ(screen.Generation(), before) << "a pixel off the screen changes nothing";
    EXPECT_EQ(screen.Pixel(0, m.pixelHeight), 0);
  }
  EXPECT_EQ(ScreenModel(DisplayProfile::Vga480).Mode(), 12);
  EXPECT_EQ(ScreenModel(DisplayProfile::Line400).Mode(), 0);
}

TEST(ScreenModel, FillsRectanglesWithBothCornersAndClipsThem) {
  ScreenModel screen(DisplayProfile::Line400);
  screen.FillRect(200, 15, 440, 378, 8);
  EXPECT_EQ(screen.Pixel(200, 15), 8);
  EXPECT_EQ(screen.Pixel(440, 378), 8);
  EXPECT_EQ(screen.Pixel(199, 15), 0);
  EXPECT_EQ(screen.Pixel(441, 378), 0);
  EXPECT_EQ(screen.Pixel(300, 14), 0);
  EXPECT_EQ(screen.Pixel(300, 379), 0);
  screen.FillRect(10, 10, 5, 5, 7);  // corners in either order
  EXPECT_EQ(screen.Pixel(5, 5), 7);
  EXPECT_EQ(screen.Pixel(10, 10), 7);
  screen.FillRect(630, 390, 700, 900, 15);  // the part on the screen is drawn
  EXPECT_EQ(screen.Pixel(639, 399), 15);
  screen.FillRect(-50, -50, -1, -1, 15);  // wholly off the screen
  EXPECT_EQ(screen.Pixel(0, 0), 0);
}

TEST(ScreenModel, RestoresACursorPlaceWithItsPendingWrap) {
  ScreenModel screen;
  screen.MoveCursor(10, 77);
  screen.Write("abcd");
  CursorPlace place = screen.Place();
  EXPECT_EQ(place, (CursorPlace{10, 80, true}));
  screen.MoveCursor(4, 1);
  screen.Write("question");
  screen.RestorePlace(place);
  screen.Write("e");
  EXPECT_EQ(Row(screen, 10), std::string(76, ' ') + "abcd");
  EXPECT_EQ(Row(screen, 11), "e");
}

TEST(ScreenModel, ReadsCellsOffTheScreenAsBlanks) {
  ScreenModel screen(DisplayProfile::Line400);
  EXPECT_EQ(screen.Cell(26, 1), ScreenCell{});
  EXPECT_EQ(screen.Cell(0, 0), ScreenCell{});
  EXPECT_EQ(screen.Cell(1, 81), ScreenCell{});
}

TEST(ScreenModel, CountsEveryChangeInItsGeneration) {
  ScreenModel screen;
  std::uint64_t generation = screen.Generation();
  auto changed = [&] {
    bool grew = screen.Generation() > generation;
    generation = screen.Generation();
    return grew;
  };
  screen.Write("a");
  EXPECT_TRUE(changed());
  screen.SetPixel(1, 1, 15);
  EXPECT_TRUE(changed());
  screen.LineEnd();
  EXPECT_TRUE(changed());
  screen.ClearTextRegion();
  EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace tenji
