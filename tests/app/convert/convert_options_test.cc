#include "app/convert/convert_options.hh"

#include <gtest/gtest.h>

#include "app/common/error_messages.hh"
#include "app/common/text_output.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

ParsedOptions Parse(std::vector<std::string> arguments) { return ParseConvertOptions(arguments); }

TEST(ParseConvertOptions, DefaultsAreThoseOfTheInterface) {
  ParsedOptions parsed = Parse({"DOC.BSE"});
  ASSERT_EQ(parsed.error, "");
  const ConvertOptions& o = parsed.options;
  EXPECT_EQ(o.request.document, "DOC.BSE");
  EXPECT_EQ(o.output, "");
  EXPECT_EQ(o.request.deviceText, "LPT1:");
  ASSERT_EQ(o.request.ranges.size(), 1u);
  EXPECT_EQ(o.request.ranges[0].start, 1);
  EXPECT_EQ(o.request.ranges[0].end, 0);
  EXPECT_EQ(o.request.copies, 1);
  EXPECT_EQ(o.request.leftMargin, 0);
  EXPECT_EQ(PenCommand(o.request.pen), "SP1;");
  EXPECT_EQ(o.request.indent, IndentAnswer::Unchecked);
  EXPECT_FALSE(o.request.format.has_value());
}

TEST(ParseConvertOptions, EveryOptionInBothSpellings) {
  ParsedOptions parsed =
      Parse({"-o", "out.plt", "--device", "COM2:9600,N,8,1", "--start", "2", "--end=5", "--copies",
             "3", "--margin", "10", "--pen", "large", "--format=bes", "doc.txt"});
  ASSERT_EQ(parsed.error, "");
  const ConvertOptions& o = parsed.options;
  EXPECT_EQ(o.output, "out.plt");
  EXPECT_EQ(o.request.deviceText, "COM2:9600,N,8,1");
  EXPECT_EQ(o.request.ranges[0].start, 2);
  EXPECT_EQ(o.request.ranges[0].end, 5);
  EXPECT_EQ(o.request.copies, 3);
  EXPECT_EQ(o.request.leftMargin, 10);
  EXPECT_EQ(PenCommand(o.request.pen), "SP3;");
  EXPECT_EQ(o.request.format, DocumentFormat::Bes);
  EXPECT_EQ(o.request.document, "doc.txt");

  EXPECT_EQ(Parse({"--output=x", "--pen=small", "d"}).options.request.pen, Pen::Small);
  EXPECT_EQ(Parse({"--output=x", "d"}).options.output, "x");
  EXPECT_EQ(Parse({"--pen", "standard", "d"}).options.request.pen, Pen::Standard);
  EXPECT_EQ(Parse({"--format", "base", "d.BES"}).options.request.format, DocumentFormat::Base);
  EXPECT_EQ(Parse({"--", "-odd.BSE"}).options.request.document, "-odd.BSE");
  EXPECT_TRUE(Parse({"-h"}).options.help);
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_TRUE(Parse({"--version"}).options.version);
  EXPECT_FALSE(Parse({"d"}).options.send);
  ParsedOptions send = Parse({"--send", "--device", "/dev/ttyUSB0:9600,N,8,1,CS0", "d"});
  EXPECT_EQ(send.error, "");
  EXPECT_TRUE(send.options.send);
  EXPECT_EQ(send.options.request.deviceText, "/dev/ttyUSB0:9600,N,8,1,CS0");
}

TEST(ParseConvertOptions, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a", "b"},
      {"--bogus", "d"},
      {"-x", "d"},
      {"d", "-o"},
      {"-o", "", "d"},
      {"--device", "", "d"},
      {"--start", "0", "d"},
      {"--start", "32768", "d"},
      {"--start", "1x", "d"},
      {"--start", "", "d"},
      {"--start", "-1", "d"},
      {"--end", "-1", "d"},
      {"--start", "3", "--end", "2", "d"},
      {"--copies", "0", "d"},
      {"--margin", "11", "d"},
      {"--margin", "-1", "d"},
      {"--pen", "thick", "d"},
      {"--format", "BES", "d"},
      {"--send", "-o", "x.plt", "d"},
      {"--output=x.plt", "--send", "d"},
  };
  for (const auto& arguments : cases) {
    std::string joined;
    for (const auto& a : arguments) joined += "[" + a + "]";
    EXPECT_NE(Parse(arguments).error, "") << joined;
  }
  // The end page may equal the start page, and 0 always means "to the last page".
  EXPECT_EQ(Parse({"--start", "3", "--end", "3", "d"}).error, "");
  EXPECT_EQ(Parse({"--start", "3", "--end", "0", "d"}).error, "");
}

TEST(FormatOfDocumentPath, BesByExtensionInAnyCase) {
  EXPECT_EQ(FormatOfDocumentPath("a/DOC.BES"), DocumentFormat::Bes);
  EXPECT_EQ(FormatOfDocumentPath("doc.bes"), DocumentFormat::Bes);
  EXPECT_EQ(FormatOfDocumentPath("doc.Bes"), DocumentFormat::Bes);
  EXPECT_EQ(FormatOfDocumentPath("DOC.BSE"), DocumentFormat::Base);
  EXPECT_EQ(FormatOfDocumentPath("DOCBES"), DocumentFormat::Base);
  EXPECT_EQ(FormatOfDocumentPath("bes"), DocumentFormat::Base);
}

TEST(ErrorMessage, TableRowsAsTheyAreShown) {
  EXPECT_EQ(ErrorMessage(6), ToShiftJis("計算結果がオーバーフローしました"));
  EXPECT_EQ(ErrorMessage(11), ToShiftJis("0 で除算しました"));
  EXPECT_EQ(ErrorMessage(53), ToShiftJis("ファイルが見つかりません"));
  EXPECT_EQ(ErrorMessage(57), ToShiftJis("I/O デバイス に異常があります"));
  // The middle dot of 52 and 70 is the half-width katakana one, a single byte.
  EXPECT_EQ(ErrorMessage(52)->find('\xA5'), ToShiftJis("ファイル名").size());
  EXPECT_EQ(ErrorMessage(70)->find('\xA5'), ToShiftJis("ファイル").size());
  for (int number : {0, 15, 21, 28, 77, 255, -1}) EXPECT_FALSE(ErrorMessage(number)) << number;
  int withMessage = 0;
  for (int number = 1; number <= 255; ++number) withMessage += ErrorMessage(number) ? 1 : 0;
  EXPECT_EQ(withMessage, 55);
}

TEST(ShowBytes, DocumentBytesCannotDriveTheTerminal) {
  EXPECT_EQ(ShowBytes("3223"), "3223");
  EXPECT_EQ(ShowBytes(std::string("\0\x1b[2", 4)), "\\x00\\x1B[2");
  EXPECT_EQ(ShowBytes("\x7f\xff"), "\\x7F\\xFF");
}

TEST(ShowBytesForLog, NoBackslashForTheLogToDouble) {
  EXPECT_EQ(ShowBytesForLog("3223"), "3223");
  EXPECT_EQ(ShowBytesForLog(std::string("hello wo\0", 9)), "hello wo<00>");
  EXPECT_EQ(ShowBytesForLog("\x1b[2\x7f\xff"), "<1B>[2<7F><FF>");
  EXPECT_EQ(ShowBytesForLog("a\\b<c>"), "a<5C>b<3C>c<3E>");
  EXPECT_EQ(ShowBytesForLog("\xb1\xb2"), "ｱｲ");
}

}  // namespace
}  // namespace tenji
