#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "translate/morpheme_analyser.hh"

namespace tenji::testing {

// An analyser that gives, for each text it knows, the morphemes a script wrote for it. The
// script is blocks of "> TEXT" followed by lines "SURFACE<tab>FEATURES", FEATURES in the IPA
// dictionary's comma-separated layout (品詞,細分類1,細分類2,細分類3,活用型,活用形,原形,読み,発音);
// a line of the surface alone is a piece the dictionary does not know. A text without a script
// is one unknown piece, so a rule that asks about it finds nothing.
class ScriptedAnalyser final : public MorphemeAnalyser {
 public:
  explicit ScriptedAnalyser(std::string_view script);
  std::vector<Morpheme> Analyse(std::string_view text) const override;

 private:
  std::map<std::string, std::vector<Morpheme>, std::less<>> scripts_;
};

// The script of the translation tests: what the IPA dictionary gives for their texts.
std::string_view TranslationScript();

}  // namespace tenji::testing
