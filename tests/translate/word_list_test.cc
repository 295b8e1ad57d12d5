#include "translate/word_list.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(WordList, TakesFormsAndKanaAndSkipsCommentsAndBlankLines) {
  const ParsedWordList parsed = ParseWordList(
      "\xEF\xBB\xBF# names of the school\n"
      "\n"
      "点字図書館\tテンジ  トショカン\r\n"
      "山田\tヤマダ\n"
      "山田\tヤマダ \n"
      "ＣＤ\tCD\n",
      "words.tsv");
  EXPECT_TRUE(parsed.problems.empty());
  ASSERT_EQ(parsed.words.kanaOfWritten.size(), 3u);
  EXPECT_EQ(parsed.words.kanaOfWritten.at("点字図書館"), "テンジ トショカン");
  EXPECT_EQ(parsed.words.kanaOfWritten.at("山田"), "ヤマダ");
  EXPECT_EQ(parsed.words.kanaOfWritten.at("ＣＤ"), "CD");
}

TEST(WordList, ReportsEachBadLineWithFileAndLineAndKeepsTheGoodOnes) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"点字 テンジ", "no tab"},
      {"\tテンジ", "written form is empty"},
      {"点字\t", "kana braille is empty"},
      {"点字\tてんじ", "\"て\" is not kana braille"},
      {"点字\t点字", "\"点\" is not kana braille"},
      {"点字\xff\tテンジ", "not UTF-8"},
  };
  for (const Case& c : cases) {
    const ParsedWordList parsed =
        ParseWordList(std::string("山田\tヤマダ\n") + c.line + "\n", "/etc/tenjiplot/words.tsv");
    ASSERT_EQ(parsed.problems.size(), 1u) << c.line;
    EXPECT_EQ(parsed.problems[0].line, 2) << c.line;
    const std::string text = WordListProblemText(parsed.problems[0]);
    EXPECT_EQ(text.rfind("/etc/tenjiplot/words.tsv:2: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_EQ(parsed.words.kanaOfWritten.size(), 1u) << c.line;
  }
}

TEST(WordList, LongestWrittenFormWinsAndLaterFilesOverride) {
  WordList words = ParseWordList("東京\tトーキョー\n東京都\tトーキョート\n", "a").words;
  MergeWordList(words, ParseWordList("東京\tトウキョウ\n", "b").words);
  const auto match = LongestWordAt(words, "東京都へ");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->length, std::string("東京都").size());
  EXPECT_EQ(match->kana, "トーキョート");
  const auto shorter = LongestWordAt(words, "東京湾");
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->kana, "トウキョウ");
  EXPECT_FALSE(LongestWordAt(words, "京都"));
  EXPECT_FALSE(LongestWordAt(WordList{}, "東京"));
}

}  // namespace
}  // namespace tenji
