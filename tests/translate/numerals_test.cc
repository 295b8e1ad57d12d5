#include "translate/numerals.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(Numerals, WrittenNumbersAsDigitsWithLargeUnitsInKana) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026", "2026"},           {"２０２６", "2026"},       {"二〇二六", "2026"},
      {"二千二十六", "2026"},     {"十", "10"},               {"百五", "105"},
      {"三万", "3マン"},          {"十万", "10マン"},         {"3万5千", "3マン 5000"},
      {"一億二千三百万", "1オク 2300マン"},                   {"五兆", "5チョー"},
      {"1,000", "1,000"},         {"3.14", "3.14"},
  };
  for (const auto& [written, kana] : cases) {
    EXPECT_EQ(NumberKanaOf(written), std::optional<std::string>(kana)) << written;
  }
  for (const char* notNumber : {"", "万", "数", "1,", ",5", "3.5万"}) {
    EXPECT_EQ(NumberKanaOf(notNumber), std::nullopt) << notNumber;
  }
}

TEST(Numerals, NativeReadingsOfPeopleDaysAndThings) {
  EXPECT_EQ(NativeCountOf(1, "人", false), "ヒトリ");
  EXPECT_EQ(NativeCountOf(2, "人", false), "フタリ");
  EXPECT_EQ(NativeCountOf(3, "人", false), std::nullopt);
  EXPECT_EQ(NativeCountOf(1, "日", true), "ツイタチ");
  EXPECT_EQ(NativeCountOf(1, "日", false), std::nullopt);
  EXPECT_EQ(NativeCountOf(3, "日", false), "ミッカ");
  EXPECT_EQ(NativeCountOf(10, "日", false), "トオカ");
  EXPECT_EQ(NativeCountOf(14, "日", false), "14カ");
  EXPECT_EQ(NativeCountOf(15, "日", false), std::nullopt);
  EXPECT_EQ(NativeCountOf(20, "日", false), "ハツカ");
  EXPECT_EQ(NativeCountOf(4, "つ", false), "ヨッツ");
}

}  // namespace
}  // namespace tenji
