#include "platform/system/date_text.hh"

#include <gtest/gtest.h>

#include "app/dialogue/display_profile_choice.hh"
#include "platform/system/command_shim.hh"

namespace tenji {
namespace {

TEST(DateText, YearFirstFormats) {
  struct Case {
    const char* format;
    bool yearFirst;
  };
  const Case cases[] = {
      {"%m/%d/%y", false},        // C, en_US
      {"%Y-%m-%d", true},         // sv_SE
      {"%Y年%m月%d日", true},     // ja_JP
      {"%d.%m.%Y", false},        // de_DE
      {"%d/%m/%Y", false},        // en_GB
      {"%F", true},
      {"%D", false},
      {"%-m/%-d/%Y", false},
      {"%Ey年%m月%d日", true},
      {"%%Y %m", false},          // a literal percent sign, then the month
      {"", false},
      {"%", false},
  };
  for (const Case& c : cases) EXPECT_EQ(DateFormatIsYearFirst(c.format), c.yearFirst) << c.format;
}

TEST(DateText, BothOrders) {
  EXPECT_EQ(FormatDateText(1998, 8, 15, false), "08-15-1998");
  EXPECT_EQ(FormatDateText(1998, 8, 15, true), "1998-08-15");
}

TEST(DisplayProfileChoice, FirstDashDecides) {
  EXPECT_EQ(DisplayProfileForDateText("08-15-1998"), DisplayProfile::Vga480);
  EXPECT_EQ(DisplayProfileForDateText("1998-08-15"), DisplayProfile::Line400);
  // Neither position 3 nor 5: the larger screen.
  EXPECT_EQ(DisplayProfileForDateText(""), DisplayProfile::Vga480);
  EXPECT_EQ(DisplayProfileForDateText("15.08.1998"), DisplayProfile::Vga480);
  EXPECT_EQ(DisplayProfileForDateText("-"), DisplayProfile::Vga480);
  EXPECT_EQ(DisplayProfileForDateText("198-08-15"), DisplayProfile::Vga480);
}

TEST(CommandShim, OnlyChcp437IsCarriedOut) {
  EXPECT_EQ(RunCommandLine("CHCP 437"), 0);
  EXPECT_EQ(RunCommandLine("  chcp   437 "), 0);
  EXPECT_EQ(RunCommandLine("CHCP 932"), 1);
  EXPECT_EQ(RunCommandLine("DEL *.*"), 1);
}

}  // namespace
}  // namespace tenji
