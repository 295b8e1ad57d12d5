#include "app/printer/document_types.hh"

#include <gtest/gtest.h>

#include <string>

#include "app/printer/format_refusal.hh"

namespace tenji {
namespace {

std::optional<DocumentFormat> Sniff(const std::string& bytes) {
  return SniffDocumentBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(SniffDocumentBytes, TellsTheFormatsByTheirMarks) {
  std::string bes = "%BET400%" + std::string(13, '\0') + "53322" + std::string(999, '\0');
  std::string base = std::string(508, ' ') + "3222\r\nABC\r\n";
  EXPECT_EQ(Sniff(bes), DocumentFormat::Bes);
  EXPECT_EQ(Sniff(base), DocumentFormat::Base);
  EXPECT_EQ(Sniff("%BET400%"), std::nullopt);                  // the second mark is missing
  EXPECT_EQ(Sniff(std::string(508, ' ') + "322"), std::nullopt);  // cut short before the mark
  EXPECT_EQ(Sniff(""), std::nullopt);
  EXPECT_EQ(Sniff("%PDF-1.4 hello"), std::nullopt);
}

TEST(FormatRefusal, OnlyTheEmbossersFormatsPass) {
  EXPECT_EQ(FormatRefusal(kBesMimeType), "");
  EXPECT_EQ(FormatRefusal(kBaseMimeType), "");
  EXPECT_EQ(FormatRefusal(kPlotterMimeType), "");
  EXPECT_NE(FormatRefusal(kUnknownMimeType).find("neither a BES document"), std::string::npos);
  EXPECT_NE(FormatRefusal("application/pdf").find("application/pdf cannot be embossed"), std::string::npos);
}

}  // namespace
}  // namespace tenji
