#include "platform/base/text_fit.hh"

#include <gtest/gtest.h>

#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

TEST(FitByItsEnd, KeepsTheEndBehindAnEllipsisWithoutSplittingACharacter) {
  const struct {
    const char* text;
    int columns;
    const char* shown;
  } cases[] = {
      {"A:\\DOCS\\STORY.BES", 17, "A:\\DOCS\\STORY.BES"},
      {"A:\\DOCS\\STORY.BES", 16, "…DOCS\\STORY.BES"},
      // 表 ends in the byte of "\": it is one character, kept whole or left out whole.
      {"C:\\表\\DEEP\\DEEP.BES", 17, "…\\DEEP\\DEEP.BES"},
      {"C:\\表\\DEEP\\DEEP.BES", 18, "…表\\DEEP\\DEEP.BES"},
      {"点字点字", 7, "…点字"},  // 2 + 4 columns: a third character would not fit
      {"点字点字", 8, "点字点字"},
      {"ABC", 1, ""},
      {"ABC", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShiftJisToUtf8(FitByItsEnd(ToShiftJis(c.text), c.columns)), c.shown)
        << c.text << " in " << c.columns;
}

}  // namespace
}  // namespace tenji
