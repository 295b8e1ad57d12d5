#include "translate/text_paragraphs.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::MemoryFile;

std::vector<TextParagraph> Paragraphs(const std::string& text, bool lineByLine = false,
                                      std::size_t longest = 16 * 1024) {
  MemoryFile file(text);
  TextLineReader lines(file, {"UTF-8", 0});
  ParagraphReader reader(lines, lineByLine, longest);
  std::vector<TextParagraph> paragraphs;
  TextParagraph paragraph;
  while (reader.Next(paragraph)) paragraphs.push_back(paragraph);
  return paragraphs;
}

std::vector<std::string> Texts(const std::vector<TextParagraph>& paragraphs) {
  std::vector<std::string> texts;
  for (const TextParagraph& paragraph : paragraphs) texts.push_back(paragraph.text);
  return texts;
}

TEST(ParagraphReader, BlankLinesAndIndentedLinesBeginParagraphs) {
  const std::string text =
      "\n  \nはるが\nきた。\n\n\nなつ\n　あき\n ふゆ\nend\nof it\n";
  EXPECT_EQ(Texts(Paragraphs(text)),
            (std::vector<std::string>{"はるがきた。", "なつ", "あき", "ふゆend of it"}));
}

TEST(ParagraphReader, PlacesCountLinesAndCharactersOfTheText) {
  const auto paragraphs = Paragraphs("ねこ\n　いぬと★\nさる☆");
  ASSERT_EQ(paragraphs.size(), 2u);
  const TextParagraph& second = paragraphs[1];
  ASSERT_EQ(second.text, "いぬと★さる☆");
  const TextPlace star = second.PlaceOf(second.text.find("★"));
  EXPECT_EQ(star.line, 2u);
  EXPECT_EQ(star.column, 5u);  // after the ideographic space and three kana
  const TextPlace other = second.PlaceOf(second.text.find("☆"));
  EXPECT_EQ(other.line, 3u);
  EXPECT_EQ(other.column, 3u);
}

TEST(ParagraphReader, LineByLineGivesEveryLineBlankOnesToo) {
  const auto paragraphs = Paragraphs("あ\n\n　い\n", true);
  EXPECT_EQ(Texts(paragraphs), (std::vector<std::string>{"あ", "", "い"}));
  EXPECT_EQ(paragraphs[2].PlaceOf(0).column, 2u);
}

TEST(ParagraphReader, ALongParagraphIsHandedOnAtALineEndAndContinued) {
  const auto paragraphs = Paragraphs("あいう\nえお\nかき\n\nく", false, 6);
  EXPECT_EQ(Texts(paragraphs), (std::vector<std::string>{"あいう", "えお", "かき", "く"}));
  EXPECT_FALSE(paragraphs[0].continues);
  EXPECT_TRUE(paragraphs[1].continues);
  EXPECT_FALSE(paragraphs[3].continues);
}

TEST(ParagraphReader, UndecodableBytesKeepTheirPlaceInTheParagraph) {
  MemoryFile file("\x82\xA0\n\x82\xA2\xFF");
  TextLineReader lines(file, {"CP932", 0});
  ParagraphReader reader(lines);
  TextParagraph paragraph;
  ASSERT_TRUE(reader.Next(paragraph));
  EXPECT_EQ(paragraph.text, "あい\xEF\xBF\xBD");
  ASSERT_NE(paragraph.UndecodableAt(6), nullptr);
  EXPECT_EQ(paragraph.UndecodableAt(6)->bytes, "\xFF");
  EXPECT_EQ(paragraph.PlaceOf(6).line, 2u);
  EXPECT_EQ(paragraph.PlaceOf(6).column, 2u);
}

}  // namespace
}  // namespace tenji
