#include "mecab/mecab_analyser.hh"

#include <gtest/gtest.h>

#include "mecab/mecab_features.hh"
#include "platform/base/program_error.hh"
#include "support/temp_tree.hh"

namespace tenji {
namespace {

TEST(MecabFeatures, ReadsQuotedFieldsAndBothLayouts) {
  EXPECT_EQ(FeatureFields("記号,一般,*,*,*,*,\",\",\"a\"\"b\",*"),
            (std::vector<std::string>{"記号", "一般", "*", "*", "*", "*", ",", "a\"b", "*"}));
  Morpheme ipa;
  FillFromFeatures(ipa, FeatureFields("名詞,一般,*,*,*,*,お父さん,オトウサン,オトーサン"));
  EXPECT_EQ(ipa.partOfSpeech, "名詞");
  EXPECT_EQ(ipa.subClasses, (std::vector<std::string>{"一般", "", ""}));
  EXPECT_EQ(ipa.baseForm, "お父さん");
  EXPECT_EQ(ipa.reading, "オトウサン");
  EXPECT_EQ(ipa.pronunciation, "オトーサン");
}

// The real library with the installed dictionary: what the programs get.
TEST(MecabAnalyser, GivesSurfacesOffsetsReadingsAndPronunciations) {
  const MecabAnalyser analyser;
  const std::string text = "私は お父さんと行く。";
  const std::vector<Morpheme> morphemes = analyser.Analyse(text);
  ASSERT_EQ(morphemes.size(), 6u);
  for (const Morpheme& m : morphemes) EXPECT_EQ(text.substr(m.offset, m.surface.size()), m.surface);
  EXPECT_EQ(morphemes[0].reading, "ワタシ");
  EXPECT_EQ(morphemes[1].partOfSpeech, "助詞");
  EXPECT_EQ(morphemes[1].pronunciation, "ワ");
  EXPECT_EQ(morphemes[2].surface, "お父さん");
  EXPECT_EQ(morphemes[2].reading, "オトウサン");
  EXPECT_EQ(morphemes[2].pronunciation, "オトーサン");
  EXPECT_EQ(morphemes[4].baseForm, "行く");
  EXPECT_EQ(morphemes[4].partOfSpeech, "動詞");
  EXPECT_TRUE(analyser.Analyse("").empty());
}

TEST(MecabAnalyser, SaysWhyWhenTheDictionaryIsMissing) {
  testing::TempTree tree;
  try {
    MecabAnalyser analyser(tree.Path("no dictionary"));
    FAIL() << "a missing dictionary was taken";
  } catch (const ProgramError& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find("no MeCab dictionary could be loaded from " + tree.Path("no dictionary")),
              std::string::npos) << what;
    EXPECT_NE(what.find("--dictionary"), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace tenji
