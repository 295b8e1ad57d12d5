#include "console/abort_poll.hh"

#include <gtest/gtest.h>

#include "console/console_fixture.hh"

namespace tenji {
namespace {

using namespace tenji::keys;
using testing::ConsoleFixture;
using testing::Sjis;

TEST(AbortPoll, WithoutAKeyChangesNothingAndNeverWaits) {
  ConsoleFixture f;
  f.screen.MoveCursor(2, 30);
  f.screen.Write("status");
  const std::uint64_t before = f.screen.Generation();
  EXPECT_EQ(AbortPoll(f.console), Answer::No);
  EXPECT_EQ(f.screen.Generation(), before);
  EXPECT_EQ(f.Cursor(), std::make_pair(2, 36));
  EXPECT_EQ(f.keys.waits, 0);
}

struct AbortCase {
  const char* what;
  std::vector<std::string> answerKeys;
};

TEST(AbortPoll, AnyKeyAsksAndNoRestoresRowFourAndTheCursor) {
  const AbortCase cases[] = {
      {"Enter takes the preselected No", {kEnter}},
      {"n", {"n"}},
      {"Esc means No", {kEsc}},
      {"Left to Yes and back", {kLeft, kRight, kEnter}},
  };
  for (const AbortCase& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleFixture f;
    f.screen.MoveCursor(4, 1);
    f.screen.Write(std::string(20, '.'));
    f.screen.MoveCursor(9, 17);
    f.screen.SetColour(8);
    // The key that opens the question is discarded: "y" must not answer it.
    f.keys.pollKeys = {"y"};
    f.keys.watchedRow = 4;
    f.Type(c.answerKeys);
    EXPECT_EQ(AbortPoll(f.console), Answer::No);
    EXPECT_EQ(f.keys.seen.front(), "中止=Yes No ........");
    // Row 4 is kept free during a job; the question takes columns 1 to 12 (the menu draws a
    // blank behind its last word) and leaves blanks there.
    EXPECT_EQ(f.Row(4), std::string(12, ' ') + std::string(8, '.'));
    EXPECT_EQ(f.Cursor(), std::make_pair(9, 17));
    EXPECT_EQ(f.screen.Foreground(), 8);
    EXPECT_TRUE(f.keys.waitKeys.empty());
  }
}

TEST(AbortPoll, YesLeavesTheQuestionAndTheCursorBelowIt) {
  for (const std::string& key : {std::string("y"), std::string("Y")}) {
    ConsoleFixture f;
    f.screen.MoveCursor(9, 17);
    f.keys.pollKeys = {kEnter};
    f.Type({key});
    EXPECT_EQ(AbortPoll(f.console), Answer::Yes);
    EXPECT_EQ(f.Row(4), "中止=Yes");
    EXPECT_EQ(f.Cursor(), std::make_pair(5, 1));
  }
}

// The plotter text shown on the screen may stop exactly at column 80; after the question the
// next piece still begins on the following row.
TEST(AbortPoll, KeepsAWrapPendingAfterColumnEighty) {
  ConsoleFixture f;
  f.screen.MoveCursor(10, 1);
  f.screen.Write(std::string(80, 'P'));
  f.keys.pollKeys = {" "};
  f.Type({kEnter});
  EXPECT_EQ(AbortPoll(f.console), Answer::No);
  f.screen.Write("A;");
  EXPECT_EQ(f.Row(10), std::string(80, 'P'));
  EXPECT_EQ(f.Row(11), "A;");
}

}  // namespace
}  // namespace tenji
