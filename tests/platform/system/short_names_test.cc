#include "platform/system/short_names.hh"

#include <gtest/gtest.h>

#include "platform/base/dos_names.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

// Short names of one directory, shown in UTF-8 for readable failures.
std::vector<std::string> Shown(const std::vector<std::string>& hostNames) {
  std::vector<std::string> shown;
  for (const std::string& name : ShortNamesFor(hostNames)) shown.push_back(ShiftJisToUtf8(name));
  return shown;
}

TEST(ShortNames, NamesThatFitKeepTheirFormUpperCased) {
  EXPECT_EQ(Shown({"story.bes", "点字.bse", "README", "A.B", "ｶﾅ.BES", "表.BES", "x~1.bes"}),
            (std::vector<std::string>{"STORY.BES", "点字.BSE", "README", "A.B", "ｶﾅ.BES", "表.BES",
                                      "X~1.BES"}));
}

TEST(ShortNames, OtherNamesGetNumberedAliasesInHostNameOrder) {
  EXPECT_EQ(Shown({"mylongname2.bes", "mylongname1.bes", "my long.text", "a.b.c", ".x.bes"}),
            (std::vector<std::string>{"MYLONG~2.BES", "MYLONG~1.BES", "MYLONG~1.TEX", "AB~1.C",
                                      "X~1.BES"}));
}

TEST(ShortNames, DoubleByteCharactersCountTwoAndAreNeverSplit) {
  // 点字文書 is 8 bytes: the alias keeps 点字文 (6 bytes); 表ソ能 has "\" as second bytes.
  EXPECT_EQ(Shown({"点字文書データ.bes", "a表ソ能力.bes", "長い名前です.BSEX"}),
            (std::vector<std::string>{"点字文~1.BES", "A表ソ~1.BES", "長い名~1.BSE"}));
  for (const std::string& name : ShortNamesFor({"a表ソ能力テスト.bes"}))
    EXPECT_TRUE(IsValidShortName(name)) << ShiftJisToUtf8(name);
}

TEST(ShortNames, ANameThatFoldsOntoAnotherGetsAnAlias) {
  // The first in byte order keeps the name; an alias never takes an existing 8.3 name.
  EXPECT_EQ(Shown({"story.bes", "STORY.BES", "STORY~1.BES"}),
            (std::vector<std::string>{"STORY~2.BES", "STORY.BES", "STORY~1.BES"}));
}

TEST(ShortNames, CharactersWithoutShiftJisFormAndForbiddenOnesBecomeUnderscores) {
  EXPECT_EQ(Shown({"émoji😀.bes", "a+b=c.bes", "[x].bes", "  .bes", "caf\xE9.bes"}),
            (std::vector<std::string>{"_MOJI_~1.BES", "A_B_C~1.BES", "_X_~1.BES", "_~1.BES",
                                      "CAF_~1.BES"}));
}

TEST(ShortNames, ManyNamesOnOneStemShortenTheBaseForLongerNumbers) {
  std::vector<std::string> names;
  for (int i = 0; i < 120; ++i) names.push_back("chapter-" + std::to_string(1000 + i) + ".bes");
  std::vector<std::string> shorts = ShortNamesFor(names);
  EXPECT_EQ(shorts[0], "CHAPTE~1.BES");
  EXPECT_EQ(shorts[9], "CHAPT~10.BES");
  EXPECT_EQ(shorts[99], "CHAP~100.BES");
  EXPECT_EQ(shorts[119], "CHAP~120.BES");
  // The same content always gives the same names, whatever order the host lists it in.
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  std::vector<std::string> again = ShortNamesFor(reversed);
  EXPECT_EQ(std::vector<std::string>(again.rbegin(), again.rend()), shorts);
}

TEST(DosNames, ValidShortNames) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {{"STORY.BES", true},
               {"A", true},
               {"ABCDEFGH.IJK", true},
               {"ABCDEFGHI", false},
               {"A.BCDE", false},
               {"A.", false},
               {".BES", false},
               {"A.B.C", false},
               {"story.bes", false},
               {"A B", false},
               {"A+B", false},
               {"点字文書.BES", true},
               {"点字文書A.BES", false},
               {"{~}!#$%&.'()", true},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(IsValidShortName(ToShiftJis(c.name)), c.valid) << c.name;
}

TEST(DosNames, SplitAndUpperCaseLeaveDoubleByteCharactersWhole) {
  // ソ is 83 5C and 表 is 95 5C: their second bytes are the code of "\". The "a" after ソ is
  // a letter of its own.
  std::string path = ToShiftJis("\\ソa\\表\\ｚ");
  std::vector<std::string> names = SplitDosPath(path);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "");
  EXPECT_EQ(ShiftJisToUtf8(names[1]), "ソa");
  EXPECT_EQ(ShiftJisToUtf8(names[2]), "表");
  EXPECT_EQ(ShiftJisToUtf8(UpperCaseDosName(names[1])), "ソA");
  EXPECT_FALSE(EndsWithBackslash(ToShiftJis("\\能")));
  EXPECT_TRUE(EndsWithBackslash(ToShiftJis("\\能\\")));
  EXPECT_FALSE(EndsWithBackslash(""));
  // 和 is 98 61: its second byte is the code of "a" and must not become "A".
  EXPECT_EQ(ShiftJisToUtf8(UpperCaseDosName(ToShiftJis("和a"))), "和A");
}

}  // namespace
}  // namespace tenji
