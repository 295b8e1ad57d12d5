#include "console/yes_no_prompt.hh"

#include <gtest/gtest.h>

#include "console/console_fixture.hh"

namespace tenji {
namespace {

using namespace tenji::keys;
using testing::ConsoleFixture;
using testing::Sjis;

constexpr Answer Y = Answer::Yes;
constexpr Answer N = Answer::No;

struct YesNoCase {
  const char* what;
  Answer defaultAnswer;
  std::vector<std::string> keys;
  Answer answer;
  Answer defaultAfter;
  const char* row;
};

TEST(YesNoPrompt, AnswersYesOrNoBehindThePrompt) {
  const YesNoCase cases[] = {
      {"Enter takes the default Yes", Y, {kEnter}, Y, Y, "印刷実行=Yes"},
      {"Enter takes the default No", N, {kEnter}, N, N, "印刷実行=No"},
      {"y answers at once", N, {"y"}, Y, N, "印刷実行=Yes"},
      {"n answers at once", Y, {"n"}, N, Y, "印刷実行=No"},
      {"Esc means No", Y, {kEsc}, N, Y, "印刷実行=No"},
      {"Esc after moving means No", N, {kLeft, kEsc}, N, Y, "印刷実行=No"},
      {"Right then Enter", Y, {kRight, kEnter}, N, N, "印刷実行=No"},
  };
  for (const YesNoCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleFixture f;
    f.screen.MoveCursor(12, 1);
    f.Type(c.keys);
    Answer defaultAnswer = c.defaultAnswer;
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
  Answer defaultAnswer = Answer::Yes;
  EXPECT_EQ(YesNoPrompt(f.console, Sjis("終了="), defaultAnswer), Answer::No);
  EXPECT_EQ(f.Row(20), "終了=No");
  EXPECT_EQ(f.Foregrounds(20, 6, 2), "77");
  EXPECT_EQ(f.Backgrounds(20, 6, 2), "00");
}

}  // namespace
}  // namespace tenji
