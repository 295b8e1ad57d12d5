#include "formats/document_format.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(DocumentFormat, TheChoosersRuleTakesUpperCaseOnlyTheConvertersAnyCase) {
  struct Case {
    const char* name;
    DocumentFormat ofFileName;
    DocumentFormat ofPath;
  };
  const Case cases[] = {
      {"DOC.BES", DocumentFormat::Bes, DocumentFormat::Bes},
      {"doc.bes", DocumentFormat::Base, DocumentFormat::Bes},
      {"DOC.Bes", DocumentFormat::Base, DocumentFormat::Bes},
      {"DOCBES", DocumentFormat::Bes, DocumentFormat::Base},  // no dot: only the chooser's rule
      {"DOC.BSE", DocumentFormat::Base, DocumentFormat::Base},
      {"BES", DocumentFormat::Bes, DocumentFormat::Base},
      {"", DocumentFormat::Base, DocumentFormat::Base},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOfFileName(c.name), c.ofFileName) << c.name;
    EXPECT_EQ(FormatOfDocumentPath(c.name), c.ofPath) << c.name;
  }
}

}  // namespace
}  // namespace tenji
