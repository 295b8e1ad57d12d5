#include "app/translate/translate_options.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenji {
namespace {

TEST(TranslateOptions, EveryOptionAndTheText) {
  const ParsedTranslateOptions parsed = ParseTranslateOptions(
      {"--to", "unicode", "--lines", "-o", "out.txt", "--words=mine.tsv", "--dictionary", "/dic",
       "--encoding", "CP932", "--strict", "handout.txt"});
  ASSERT_EQ(parsed.error, "");
  const TranslateOptions& options = parsed.options;
  EXPECT_EQ(options.form, BrailleOutputForm::Unicode);
  EXPECT_TRUE(options.lineByLine);
  EXPECT_EQ(options.output, "out.txt");
  EXPECT_EQ(options.wordsFile, "mine.tsv");
  EXPECT_EQ(options.dictionary, "/dic");
  EXPECT_EQ(options.encoding, "CP932");
  EXPECT_TRUE(options.strict);
  EXPECT_EQ(options.text, "handout.txt");
}

TEST(TranslateOptions, StandardInputAndTheBaseDocumentByDefault) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
    const ParsedTranslateOptions parsed = ParseTranslateOptions(arguments);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.text, "-");
    EXPECT_EQ(parsed.options.form, BrailleOutputForm::Base);
  }
  EXPECT_EQ(ParseTranslateOptions({"--", "-weird.txt"}).options.text, "-weird.txt");
}

TEST(TranslateOptions, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--to", "brf"}, "option --to: base, kana or unicode (got \"brf\")"},
      {{"--to"}, "option --to needs a value"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"a.txt", "b.txt"}, "more than one text given"},
      {{"-o", ""}, "option -o: the file name is empty (got \"\")"},
      {{"--strict=yes"}, "unknown option --strict=yes"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTranslateOptions(c.arguments).error, c.error);
}

}  // namespace
}  // namespace tenji
