// The braille formats told by a document's bytes alone, in the order they are tried: the marks
// of BES and BASE first, then what the first bytes hold; a text is no braille format here.
#include "formats/format_sniffing.hh"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/memory_platform.hh"

namespace tenji {
namespace {

std::optional<DocumentFormat> Sniffed(const std::string& bytes) {
  testing::MemoryFile file(bytes);
  testing::RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  DocumentChannel document(file, trap);
  return SniffBrailleFormat(document).format;
}

TEST(SniffBrailleFormat, TellsEachFormatAndNoneForText) {
  struct Case {
    std::string bytes;
    std::optional<DocumentFormat> format;
  };
  const Case cases[] = {
      {"%BET400%" + std::string(13, '\0') + "53322" + std::string(999, '\0'), DocumentFormat::Bes},
      {std::string(508, ' ') + "3222\r\nABC\r\n", DocumentFormat::Base},
      {"<?xml version=\"1.0\"?><pef xmlns=\"http://www.daisy.org/ns/2008/pef\" version=\"2008-1\">",
       DocumentFormat::Pef},
      {"\u2801\u2803\n\u2809\n", DocumentFormat::UnicodeBraille},
      {"ABC\r\nDEF\r\n\f", DocumentFormat::Brf},
      {"ABC\r\nDEF\r\n", std::nullopt},              // Braille ASCII, but no page end: plain text
      {std::string(508, ' ') + "3X22\r\n", std::nullopt},  // a damaged BASE mark is not BRF
      {"\u3053\u3093\u306b\u3061\u306f\n", std::nullopt},  // Japanese text: for the translator
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Sniffed(c.bytes), c.format) << c.bytes;
}

}  // namespace
}  // namespace tenji
