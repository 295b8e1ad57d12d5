#include "console/choice_menu.hh"

#include <gtest/gtest.h>

#include "console/console_fixture.hh"
#include "console/highlight.hh"

namespace tenji {
namespace {

using namespace tenji::keys;
using testing::ConsoleFixture;
using testing::Sjis;

const char* const kYesNo = "Yes No";
const char* const kDestinations = "ｾﾝﾄﾛﾆｸｽ RS-232C_1 RS-232C_2 その他";

struct MenuCase {
  const char* what;
  const char* list;
  const char* value;
  std::vector<std::string> keys;
  const char* result;
  const char* valueAfter;
  const char* rowAfter;  // the menu is drawn behind "Q=" on row 3
  std::vector<std::string> seen = {};  // row 3 at each wait, when it matters
};

TEST(ChoiceMenu, AnswersKeysAsTheOperatorMeetsThem) {
  const MenuCase cases[] = {
      {"Enter at once keeps a prefix value", kYesNo, "N", {kEnter}, "No", "N", "Q=No",
       {"Q=Yes No"}},
      {"Right moves and the value follows", kYesNo, "Y", {kRight, kEnter}, "No", "No", "Q=No"},
      {"Left on the first word stays", kYesNo, "Y", {kLeft, kEnter}, "Yes", "Yes", "Q=Yes"},
      {"Right on the last word stays", kYesNo, "N", {kRight, kRight, kEnter}, "No", "No", "Q=No"},
      {"Up, Down, BackSpace, blank and Delete do nothing", kYesNo, "N",
       {kUp, kDown, kBackSpace, " ", kDelete, "\t", kEnter}, "No", "No", "Q=No",
       {"Q=Yes No", "Q=Yes No", "Q=Yes No", "Q=Yes No", "Q=Yes No", "Q=Yes No", "Q=Yes No"}},
      {"a letter no word holds is ignored", kYesNo, "N", {"e", "E", "x", kEnter}, "No", "No",
       "Q=No"},
      {"y chooses at once", kYesNo, "N", {"y"}, "Yes", "N", "Q=Yes"},
      {"N chooses at once", kYesNo, "Y", {"N"}, "No", "Y", "Q=No"},
      {"a value the list lacks starts at the first word", "再試行 中止", "R", {kEnter},
       "再試行", "再試行", "Q=再試行"},
      {"an empty value starts at the first word", "再試行 中止", "", {kRight, kEnter}, "中止",
       "中止", "Q=中止"},
      {"Esc blanks the menu and keeps the value", kYesNo, "Y", {kRight, kEsc}, "", "No", "Q="},
      {"a value inside a word selects nothing: Enter gives nothing", kYesNo, "es", {kEnter}, "",
       "es", "Q="},
      {"a value inside a word: Right selects the first word", kYesNo, "es", {kRight, kEnter},
       "Yes", "Yes", "Q=Yes"},
      {"a value inside a word: another key empties it and selects the last", kYesNo, "es",
       {kUp, kEnter}, "No", "", "Q=No"},
      {"several words begin with the value: the last is selected", "AB AC B", "A", {kEnter},
       "AC", "A", "Q=AC"},
      {"several words begin with the value: Right from the last of them", "AB AC B", "A",
       {kRight, kEnter}, "B", "B", "Q=B"},
      {"2 picks the first word holding a 2", kDestinations, "その他", {"2"}, "RS-232C_1",
       "その他", "Q=RS-232C_1",
       {"Q=ｾﾝﾄﾛﾆｸｽ RS-232C_1 RS-232C_2 その他"}},
      {"a lower-case letter is compared upper-cased", kDestinations, "その他", {"c"},
       "RS-232C_1", "その他", "Q=RS-232C_1"},
      {"a half-width katakana key chooses its word", kDestinations, "RS-232C_1", {"ｾ"},
       "ｾﾝﾄﾛﾆｸｽ", "RS-232C_1", "Q=ｾﾝﾄﾛﾆｸｽ"},
      {"Left from the label walks the destinations", kDestinations, "RS-232C_2",
       {kLeft, kLeft, kLeft, kEnter}, "ｾﾝﾄﾛﾆｸｽ", "ｾﾝﾄﾛﾆｸｽ", "Q=ｾﾝﾄﾛﾆｸｽ"},
      {"a value that begins two words: Enter takes the later", kDestinations, "RS-232C",
       {kEnter}, "RS-232C_2", "RS-232C", "Q=RS-232C_2"},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleFixture f;
    f.screen.MoveCursor(3, 1);
    f.screen.Write("Q=");
    f.keys.watchedRow = 3;
    f.Type(c.keys);
    std::string value = Sjis(c.value);
    std::string result;
    try {
      result = ChoiceMenu(f.console, Sjis(c.list), value);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "the menu wanted more keys";
      continue;
    }
    EXPECT_EQ(result, Sjis(c.result));
    EXPECT_EQ(value, Sjis(c.valueAfter));
    EXPECT_EQ(f.Row(3), c.rowAfter);
    EXPECT_EQ(f.Cursor(), std::make_pair(4, 1));
    EXPECT_TRUE(f.keys.waitKeys.empty()) << "the menu ended before its last key";
    if (!c.seen.empty()) {
      EXPECT_EQ(f.keys.seen, c.seen);
    }
  }
}

// Each word and its blank behind it, drawn from column 3 of row 3.
struct HighlightCase {
  DisplayProfile profile;
  const char* value;
  const char* foregrounds;  // "Yes No " while waiting
  const char* backgrounds;
  const char* chosenForegrounds;  // the chosen word after Enter
  const char* chosenBackgrounds;
};

TEST(ChoiceMenu, DrawsSelectionAndDimWordsInTheProfileColours) {
  const HighlightCase cases[] = {
      {DisplayProfile::Vga480, "Y", "FFF7777", "0000000", "FFF", "000"},
      {DisplayProfile::Vga480, "N", "7777FF7", "0000000", "FF", "00"},
      {DisplayProfile::Line400, "Y", "0007777", "7770000", "777", "000"},
      {DisplayProfile::Line400, "N", "7777007", "0000770", "77", "00"},
  };
  for (const HighlightCase& c : cases) {
    SCOPED_TRACE(c.value);
    ConsoleFixture f(c.profile);
    f.screen.MoveCursor(3, 1);
    f.screen.Write("Q=");
    f.keys.watchedRow = 3;
    f.Type({kEnter});
    std::string value = c.value;
    ChoiceMenu(f.console, kYesNo, value);
    ASSERT_EQ(f.keys.seenForegrounds.size(), 1u);
    EXPECT_EQ(f.keys.seenForegrounds[0].substr(2, 7), c.foregrounds);
    EXPECT_EQ(f.keys.seenBackgrounds[0].substr(2, 7), c.backgrounds);
    std::size_t chosen = std::string(c.chosenForegrounds).size();
    EXPECT_EQ(f.Foregrounds(3, 3, static_cast<int>(chosen)), c.chosenForegrounds);
    EXPECT_EQ(f.Backgrounds(3, 3, static_cast<int>(chosen)), c.chosenBackgrounds);
    // What is written after the menu is normal text.
    EXPECT_EQ(f.screen.Foreground(), c.profile == DisplayProfile::Vga480 ? 15 : 7);
    EXPECT_EQ(f.screen.Background(), 0);
  }
}

TEST(ChoiceMenu, EscBlanksAsManyColumnsAsTheListHasBytes) {
  ConsoleFixture f;
  f.screen.MoveCursor(6, 1);
  f.screen.Write(Sjis("出力先="));
  f.Type({kEsc});
  std::string label = "RS-232C_1";
  const std::string list = Sjis(kDestinations);
  EXPECT_EQ(ChoiceMenu(f.console, list, label), "");
  EXPECT_EQ(f.Row(6), "出力先=");
  // The blank drawn behind the last word is the only cell the erasing leaves dim.
  int last = 8 + static_cast<int>(list.size());
  EXPECT_EQ(f.Foregrounds(6, 8, static_cast<int>(list.size())),
            std::string(list.size(), 'F'));
  EXPECT_EQ(f.Foregrounds(6, last, 1), "7");
  EXPECT_EQ(f.Cursor(), std::make_pair(7, 1));
}

TEST(ChoiceMenu, HalfWidthKatakanaTakeOneColumnEach) {
  ConsoleFixture f;
  f.screen.MoveCursor(6, 8);
  f.keys.watchedRow = 6;
  f.Type({kRight, kRight, kEnter});
  std::string label = "RS-232C_1";
  EXPECT_EQ(ChoiceMenu(f.console, Sjis(kDestinations), label), Sjis("その他"));
  EXPECT_EQ(label, Sjis("その他"));
  // "ｾﾝﾄﾛﾆｸｽ " takes columns 8-15, the RS-232C words 16-25 and 26-35, "その他" 36-41.
  const std::string& lastSeen = f.keys.seenForegrounds.back();
  EXPECT_EQ(lastSeen.substr(7, 35), std::string(28, '7') + "FFFFFF7");
}

}  // namespace
}  // namespace tenji
