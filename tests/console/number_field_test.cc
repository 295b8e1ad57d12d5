#include "console/number_field.hh"

#include <gtest/gtest.h>

#include "console/console_fixture.hh"

namespace tenji {
namespace {

using namespace tenji::keys;
using testing::ConsoleFixture;
using testing::Sjis;

struct FieldCase {
  const char* what;
  int initial;
  std::vector<std::string> keys;
  int result;
  // The field (three characters and the cursor mark) as the operator sees it before each key.
  std::vector<std::string> seen;
};

TEST(NumberField, EditsThreeDigitsInPlace) {
  const FieldCase cases[] = {
      {"the first digit replaces the initial value", 1, {"5", "3", kEnter}, 53,
       {"  1_", "  5_", " 53_"}},
      {"only the last three digits count", 1, {"1", "2", "3", "4", kEnter}, 234,
       {"  1_", "  1_", " 12_", "123_", "234_"}},
      {"BackSpace drops the last digit", 1, {"5", kBackSpace, "7", kEnter}, 7,
       {"  1_", "  5_", "  0_", "  7_"}},
      {"Left drops the last digit", 0, {"1", "2", "3", kLeft, kEnter}, 12,
       {"  0_", "  1_", " 12_", "123_", " 12_"}},
      {"Delete drops the last digit", 0, {"4", "5", kDelete, kDelete, kDelete, kEnter}, 0,
       {"  0_", "  4_", " 45_", "  4_", "  0_", "  0_"}},
      {"BackSpace keeps appending after a typed digit", 0, {"4", "5", kBackSpace, "6", kEnter},
       46, {"  0_", "  4_", " 45_", "  4_", " 46_"}},
      {"Up on 998 reaches 999 and stops", 0, {"9", "9", "8", kUp, kUp, kEnter}, 999,
       {"  0_", "  9_", " 99_", "998_", "999_", "999_"}},
      {"Right counts up like Up", 5, {kRight, kRight, kEnter}, 7, {"  5_", "  6_", "  7_"}},
      {"Down stops at the initial value", 1, {kDown, kEnter}, 1, {"  1_", "  1_"}},
      {"Down from 3 to an initial 0", 0, {"3", kDown, kDown, kDown, kDown, kEnter}, 0,
       {"  0_", "  3_", "  2_", "  1_", "  0_", "  0_"}},
      {"a digit after Up starts a new number", 0, {"2", kUp, "8", kEnter}, 8,
       {"  0_", "  2_", "  3_", "  8_"}},
      {"a digit after Down starts a new number", 0, {"2", "5", kDown, "8", "1", kEnter}, 81,
       {"  0_", "  2_", " 25_", " 24_", "  8_", " 81_"}},
      {"letters, blank, Tab and other keys change nothing", 7,
       {"a", "Z", " ", "\t", "-", ".", std::string("\0G", 2), kEnter}, 7,
       {"  7_", "  7_", "  7_", "  7_", "  7_", "  7_", "  7_", "  7_"}},
      {"an ignored key keeps the fresh start", 7, {"x", "4", kEnter}, 4, {"  7_", "  7_", "  4_"}},
      {"Esc returns -1 whatever is shown", 1, {"4", "2", kEsc}, -1, {"  1_", "  4_", " 42_"}},
      {"Esc at once", 10, {kEsc}, -1, {" 10_"}},
      {"zeros typed stay zero", 1, {"0", "0", "0", "0", kEnter}, 0,
       {"  1_", "  0_", "  0_", "  0_", "  0_"}},
      {"an initial value above 999 shows its last three digits", 1234, {kEnter}, 234,
       {"234_"}},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleFixture f;
    f.screen.MoveCursor(7, 1);
    f.keys.watchedRow = 7;
    f.Type(c.keys);
    int result = 0;
    try {
      result = NumberField(f.console, Sjis("開始ページ="), c.initial);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "the field wanted more keys";
      continue;
    }
    EXPECT_EQ(result, c.result);
    std::vector<std::string> expected;
    for (const std::string& field : c.seen) expected.push_back("開始ページ=" + field);
    EXPECT_EQ(f.keys.seen, expected);
    EXPECT_TRUE(f.keys.waitKeys.empty());
  }
}

TEST(NumberField, LeavesTheLastValueWithoutTheMarkAndTheCursorBelow) {
  for (const std::string& last : {kEnter.Text(), kEsc.Text()}) {
    ConsoleFixture f;
    f.screen.MoveCursor(9, 1);
    f.screen.Write(std::string(20, '#'));
    f.screen.MoveCursor(9, 1);
    f.Type({"4", "2", last});
    NumberField(f.console, Sjis("部数="), 1);
    // "部数=" takes five columns; the value stands in 6 to 8 and a blank replaces the mark.
    EXPECT_EQ(f.Row(9), "部数= 42 " + std::string(11, '#'));
    EXPECT_EQ(f.Cursor(), std::make_pair(10, 1));
  }
}

}  // namespace
}  // namespace tenji
