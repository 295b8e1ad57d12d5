#include "translate/text_decoding.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::MemoryFile;

TEST(TextEncoding, ToldFromTheBytes) {
  struct Case {
    std::string bytes;
    std::string name;
    std::uint64_t textStart;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF\xE3\x81\x82", "UTF-8", 3},
      {"\xFF\xFE\x42\x30", "UTF-16LE", 2},
      {"\xFE\xFF\x30\x42", "UTF-16BE", 2},
      {"\xE3\x81\x82\xE3\x81\x84", "UTF-8", 0},
      {"", "UTF-8", 0},
      {"\x82\xA0\x82\xA2", "CP932", 0},  // あい in Shift-JIS
      // A character cut by the end of the first piece read is still UTF-8.
      {std::string(64 * 1024 - 1, 'a') + "\xE3\x81\x82", "UTF-8", 0},
      {std::string(70 * 1024, 'a') + "\x82\xA0", "CP932", 0},
      // A damaged byte in a UTF-8 text leaves it UTF-8; Shift-JIS with a few UTF-8-like bytes
      // stays Shift-JIS.
      {"\xE3\x81\x82\xE3\x81\x84\xFF", "UTF-8", 0},
      {"\x82\xA0\x82\xA2\x82\xA4\xE3\x81\x82", "CP932", 0},
  };
  for (const Case& c : cases) {
    MemoryFile file(c.bytes);
    const EncodingOutcome outcome = DetectTextEncoding(file);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_EQ(outcome.encoding.name, c.name) << c.bytes.substr(0, 8);
    EXPECT_EQ(outcome.encoding.textStart, c.textStart) << c.bytes.substr(0, 8);
  }
}

TEST(TextEncoding, ANamedOneSkipsItsOwnMarkAndAnUnknownNameIsRefused) {
  MemoryFile utf16("\xFF\xFE\x42\x30");
  const auto named = NamedTextEncoding(utf16, "utf-16");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->encoding.name, "UTF-16LE");
  EXPECT_EQ(named->encoding.textStart, 2u);
  MemoryFile sjis("\x82\xA0");
  EXPECT_EQ(NamedTextEncoding(sjis, "SHIFT_JIS")->encoding.textStart, 0u);
  EXPECT_FALSE(NamedTextEncoding(sjis, "NO-SUCH-ENCODING"));
}

TEST(TextEncoding, TextIsToldFromBrailleDocumentsAndBinaryFiles) {
  struct Case {
    std::string start;
    bool text;
  };
  const Case cases[] = {
      {"今日は晴れ。\r\n", true},
      {"\x82\xA0\x82\xA2\r\n", true},            // Shift-JIS
      {"\xB1\xB2\xB3", true},                        // half-width katakana in Shift-JIS
      {"\xFF\xFE\x42\x30", true},                    // UTF-16 with its mark
      {"abc \xE3\x81", true},                         // a character cut by the end
      {"Braille ASCII ,HELLO\r\n", false},           // BRF, BASE text: ASCII alone
      {std::string(508, ' ') + "3222", false},
      {std::string("%BET400%\x00\x00\x00", 11), false},  // BES
      {std::string("\xE3\x81\x82\x00\x01", 5), false},  // control bytes
      {"\xE2\xA0\x81\xE2\xA0\x83", true},           // Unicode braille is text too
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikeText(c.start), c.text) << c.start;
}

TEST(TextEncoding, AReadFailureIsReported) {
  MemoryFile file("abc");
  file.failures.push_back(29);
  EXPECT_EQ(DetectTextEncoding(file).error, 29);
}

std::vector<DecodedLine> AllLines(const std::string& bytes, const TextEncoding& encoding,
                                  std::size_t longestPiece = 64 * 1024) {
  MemoryFile file(bytes);
  TextLineReader reader(file, encoding, longestPiece);
  std::vector<DecodedLine> lines;
  DecodedLine line;
  while (reader.Next(line)) lines.push_back(line);
  EXPECT_EQ(reader.error(), 0);
  return lines;
}

std::vector<std::string> Texts(const std::vector<DecodedLine>& lines) {
  std::vector<std::string> texts;
  for (const DecodedLine& line : lines) texts.push_back(line.text);
  return texts;
}

TEST(TextLineReader, EndsLinesAtLfCrLfAndCr) {
  const auto lines = AllLines("\xEF\xBB\xBF" "あ\nい\r\nう\rえ\n\nお", {"UTF-8", 3});
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"あ", "い", "う", "え", "", "お"}));
  EXPECT_EQ(lines.back().number, 6u);
  EXPECT_EQ(Texts(AllLines("あ\n", {"UTF-8", 0})), std::vector<std::string>{"あ"});
  EXPECT_TRUE(AllLines("", {"UTF-8", 0}).empty());
}

TEST(TextLineReader, DecodesUtf16AndShiftJis) {
  EXPECT_EQ(Texts(AllLines(std::string("\xFF\xFE\x42\x30\x0A\x00\x44\x30", 8), {"UTF-16LE", 2})),
            (std::vector<std::string>{"あ", "い"}));
  EXPECT_EQ(Texts(AllLines(std::string("\x30\x42\x00\x0D\x00\x0A\x30\x44", 8), {"UTF-16BE", 0})),
            (std::vector<std::string>{"あ", "い"}));
  EXPECT_EQ(Texts(AllLines("\x82\xA0\r\n\x83\x41", {"CP932", 0})),
            (std::vector<std::string>{"あ", "ア"}));
}

TEST(TextLineReader, BytesThatAreNoCharacterBecomeTheReplacementAndAreKept) {
  const auto sjis = AllLines("\x82\xA0\xFF\x82\xA2", {"CP932", 0});
  ASSERT_EQ(sjis.size(), 1u);
  EXPECT_EQ(sjis[0].text, "あ\xEF\xBF\xBDい");
  ASSERT_EQ(sjis[0].undecodable.size(), 1u);
  EXPECT_EQ(sjis[0].undecodable[0].offset, 3u);
  EXPECT_EQ(sjis[0].undecodable[0].bytes, "\xFF");
  const auto utf8 = AllLines("a\x80" "b", {"UTF-8", 0});
  EXPECT_EQ(utf8[0].text, "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(utf8[0].undecodable.at(0).bytes, "\x80");
}

TEST(TextLineReader, ALongLineIsCutAfterAFullStopWhereItHasOne) {
  for (const char* encoding : {"UTF-8", "CP932", "UTF-16LE"}) {
    const std::string utf8 = "あいうえおか。きくけこさしすせそ";
    std::string bytes = utf8;
    if (std::string_view(encoding) != "UTF-8")
      ASSERT_TRUE(TextConverter(encoding, "UTF-8").Convert(utf8, bytes));
    const auto lines = AllLines(bytes, {encoding, 0}, std::string_view(encoding) == "UTF-8" ? 24 : 16);
    ASSERT_GE(lines.size(), 2u) << encoding;
    EXPECT_EQ(lines[0].text, "あいうえおか。") << encoding;
    EXPECT_TRUE(lines[1].continued) << encoding;
  }
}

TEST(TextLineReader, ALineLongerThanItHoldsComesInPiecesUncut) {
  const std::string text = "あいうえおかきくけこ\nさ";
  const auto lines = AllLines(text, {"UTF-8", 0}, 16);
  ASSERT_GE(lines.size(), 3u);
  std::string whole;
  for (const DecodedLine& line : lines)
    if (line.number == 1) whole += line.text;
  EXPECT_EQ(whole, "あいうえおかきくけこ");
  EXPECT_FALSE(lines[0].continued);
  EXPECT_TRUE(lines[1].continued);
  EXPECT_EQ(lines[1].number, 1u);
  EXPECT_EQ(lines[1].firstColumn, 1 + Utf8Characters(lines[0].text));
  EXPECT_EQ(lines.back().text, "さ");
  EXPECT_EQ(lines.back().number, 2u);
  EXPECT_FALSE(lines.back().continued);
}

}  // namespace
}  // namespace tenji
