#include "app/printer/page_message.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(FillMessage, PutsTheValuesInOrderWhateverTheLanguage) {
  const PageMessage nothing{"nothing to emboss", 9, 4, ""};
  EXPECT_EQ(FillMessage("Nothing to emboss from page %d: the document ends at page %d.", nothing),
            "Nothing to emboss from page 9: the document ends at page 4.");
  EXPECT_EQ(FillMessage("%d ページからは印刷するものがありません。文書は %d ページで終わります。", nothing),
            "9 ページからは印刷するものがありません。文書は 4 ページで終わります。");
  // A text is put in as it is: a "%d" in it stays a "%d".
  EXPECT_EQ(FillMessage("marks %s, page %d", PageMessage{"k", 3, 0, "%d%s"}), "marks %d%s, page 3");
  EXPECT_EQ(FillMessage("100% sure %", PageMessage{"k"}), "100% sure %");
}

}  // namespace
}  // namespace tenji
