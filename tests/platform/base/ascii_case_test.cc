#include "platform/base/ascii_case.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(AsciiUpper, ChangesTheLettersAToZOnly) {
  EXPECT_EQ(AsciiUpper("scrn: Com1"), "SCRN: COM1");
  // Bytes above 127 stay as they are, whatever the locale says about them.
  const std::string high = "\xE0\xE9\xFF\xB1";
  EXPECT_EQ(AsciiUpper(high), high);
}

}  // namespace
}  // namespace tenji
