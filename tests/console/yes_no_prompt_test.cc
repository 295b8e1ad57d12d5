#include "console/yes_no_prompt.hh"

#include <gtest/gtest.h>

#include "console/console_fixture.hh"

namespace tenji {
namespace {

using namespace tenji::keys;
using testing::ConsoleFixture;
using testing::Sjis;

struct YesNoCase {
  const char* what;
  const char* defaultAnswer;
  std::vector<std::string> keys;
  const char* answer;
  const char* defaultAfter;
  const char* row;
};

TEST(YesNoPrompt, AnswersYOrNBehindThePrompt) {
  const YesNoCase cases[] = {
      {"Enter takes the default Y", "Y", {kEnter}, "Y", "Y", "印刷実行=Yes"},
      {"Enter takes the default N", "N", {kEnter}, "N", "N", "印刷実行=No"},
      {"y answers at once", "N", {"y"}, "Y", "N", "印刷実行=Yes"},
      {"n answers at once", "Y", {"n"}, "N", "Y", "印刷実行=No"},
      {"Esc means No", "Y", {kEsc}, "N", "Y", "印刷実行=No"},
      {"Esc after moving means No", "N", {kLeft, kEsc}, "N", "Yes", "印刷実行=No"},
      {"Right then Enter", "Y", {kRight, kEnter}, "N", "No", "印刷実行=No"},
      {"a default that is neither starts at Yes", "", {kEnter}, "Y", "Yes", "印刷実行=Yes"},
  };
  for (const YesNoCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleFixture f;
    f.screen.MoveCursor(12, 1);
    f.Type(c.keys);
    std::string defaultAnswer = c.defaultAnswer;
    EXPECT_EQ(YesNoPrompt(f.console, Sjis("印刷実行="), defaultAnswer), c.answer);
    EXPECT_EQ(defaultAnswer, c.defaultAfter);
    EXPECT_EQ(f.Row(12), c.row);
    EXPECT_EQ(f.Cursor(), std::make_pair(13, 1));
  }
}

TEST(YesNoPrompt, EscLeavesNoInNormalColours) {
  ConsoleFixture f(DisplayProfile::Line400);
  f.screen.MoveCursor(20, 1);
  f.Type({kEsc});
  std::string defaultAnswer = "Y";
  EXPECT_EQ(YesNoPrompt(f.console, Sjis("終了="), defaultAnswer), "N");
  EXPECT_EQ(f.Row(20), "終了=No");
  EXPECT_EQ(f.Foregrounds(20, 6, 2), "77");
  EXPECT_EQ(f.Backgrounds(20, 6, 2), "00");
}

}  // namespace
}  // namespace tenji
