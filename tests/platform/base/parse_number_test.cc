#include "platform/base/parse_number.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(ParseNumber, TakesOnlyAWholeDecimalNumberWithinTheBounds) {
  struct Case {
    const char* text;
    bool taken;
    int value;
  };
  const Case cases[] = {
      {"7", true, 7},     {"0", true, 0},      {"10", true, 10},   {"-1", false, 99},
      {"11", false, 99},  {"", false, 99},     {" 5", false, 99},  {"5 ", false, 99},
      {"+5", false, 99},  {"5x", false, 99},   {"99999999999", false, 99},
  };
  for (const Case& c : cases) {
    int value = 99;
    EXPECT_EQ(ParseNumber(c.text, 0, 10, value), c.taken) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
  int negative = 0;
  EXPECT_TRUE(ParseNumber("-3", -5, 5, negative));
  EXPECT_EQ(negative, -3);
}

}  // namespace
}  // namespace tenji
