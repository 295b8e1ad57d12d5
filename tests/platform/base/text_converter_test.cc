#include "platform/base/text_converter.hh"

#include <gtest/gtest.h>

#include <string>

namespace tenji {
namespace {

TEST(TextConverter, ConvertsWholeTextsAndSaysWhenOneDoesNot) {
  TextConverter toUtf8("UTF-8", "CP932");
  ASSERT_TRUE(toUtf8.Usable());
  std::string out = "left over";
  // "点字" and a half-width katakana "ｱ" (one byte in, three out), and 0x5C the backslash.
  EXPECT_TRUE(toUtf8.Convert("\x93\x5F\x8E\x9A\xB1\\", out));
  EXPECT_EQ(out, "点字ｱ\\");
  EXPECT_TRUE(toUtf8.Convert("", out));
  EXPECT_EQ(out, "");

  // A lead byte without its trail byte is no character, at the end as in the middle; what
  // came before it is kept.
  EXPECT_FALSE(toUtf8.Convert("A\x93", out));
  EXPECT_EQ(out, "A");
  EXPECT_FALSE(toUtf8.Convert("A\x85\x40Z", out));
  EXPECT_EQ(out, "A");
  // A failure leaves nothing behind for the next text.
  EXPECT_TRUE(toUtf8.Convert("B", out));
  EXPECT_EQ(out, "B");

  TextConverter toShiftJis("CP932", "UTF-8");
  EXPECT_FALSE(toShiftJis.Convert("caf\xC3\xA9", out)) << "é has no Shift-JIS form";
  EXPECT_EQ(out, "caf");
}

TEST(TextConverter, ReplacesEveryByteThatDoesNotConvertAndGoesOn) {
  TextConverter toUtf8("UTF-8", "CP932");
  // 0x85 starts no character: it alone is replaced, and the "@" after it is read afresh.
  EXPECT_EQ(toUtf8.ConvertReplacing("A\x85\x40" "B\x93", '?'), "A?@B?");
  EXPECT_EQ(toUtf8.ConvertReplacing("\x93\x5F", '?'), "点");
  // Long texts grow the output as they need.
  const std::string many(5000, '\xB1');
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += "ｱ";
  EXPECT_EQ(toUtf8.ConvertReplacing(many, '?'), expected);
}

TEST(TextConverter, ReplacesEachUtf8CharacterThatDoesNotConvert) {
  TextConverter toShiftJis("CP932", "UTF-8");
  // é (two bytes) and an emoji (four) have no Shift-JIS form: one replacement each. A Latin-1
  // byte, a cut-off sequence and a stray continuation byte are one each per byte.
  EXPECT_EQ(toShiftJis.ConvertEachUtf8Character("caf\xC3\xA9 \xF0\x9F\x98\x80!", '?'), "caf? ?!");
  EXPECT_EQ(toShiftJis.ConvertEachUtf8Character("caf\xE9.bes", '_'), "caf_.bes");
  EXPECT_EQ(toShiftJis.ConvertEachUtf8Character("\x80\x80\xE7\x82", '?'), "????");
  EXPECT_EQ(toShiftJis.ConvertEachUtf8Character("\xE7\x82\xB9\xE5\xAD\x97", '?'), "\x93\x5F\x8E\x9A");
}

TEST(TextConverter, AStatefulTargetIsLeftInItsInitialState) {
  TextConverter toJis("ISO-2022-JP", "CP932");
  if (!toJis.Usable()) GTEST_SKIP() << "no ISO-2022-JP conversion";
  std::string out;
  ASSERT_TRUE(toJis.Convert("\x93\x5F", out));
  EXPECT_EQ(out, "\x1b$BE@\x1b(B");
}

TEST(TextConverter, AnUnknownCodeSetConvertsNothing) {
  TextConverter none("NO-SUCH-CODE-SET", "UTF-8");
  EXPECT_FALSE(none.Usable());
  std::string out = "x";
  EXPECT_FALSE(none.Convert("A", out));
  EXPECT_EQ(out, "");
  EXPECT_EQ(none.ConvertReplacing("A", '?'), "");
}

}  // namespace
}  // namespace tenji
