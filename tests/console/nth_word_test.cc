#include "console/nth_word.hh"

#include <gtest/gtest.h>

#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

struct NthWordCase {
  const char* list;
  int n;
  const char* word;
};

TEST(NthWord, PicksTheNthRunOfNonBlankBytes) {
  const NthWordCase cases[] = {
      {"標準 小 大", 1, "標準"},
      {"標準 小 大", 3, "大"},
      {"標準 小 大", 4, ""},
      {"標準 小 大", 0, ""},
      {"標準 小 大", -1, ""},
      {"  Yes  No ", 1, "Yes"},
      {"  Yes  No ", 2, "No"},
      {"  Yes  No ", 3, ""},
      {"", 1, ""},
      {"   ", 1, ""},
      {"ｾﾝﾄﾛﾆｸｽ RS-232C_1 RS-232C_2 その他", 4, "その他"},
  };
  for (const NthWordCase& c : cases) {
    EXPECT_EQ(NthWord(ToShiftJis(c.list), c.n), ToShiftJis(c.word))
        << "list \"" << c.list << "\", n = " << c.n;
  }
}

}  // namespace
}  // namespace tenji
