#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "translate/morpheme_analyser.hh"

namespace tenji {

// The comma-separated fields of a MeCab feature text; a field in double quotes may hold commas
// and doubled quotes.
std::vector<std::string> FeatureFields(std::string_view feature);

// Fills the classes, the conjugation, the base form, the reading and the pronunciation of a
// morpheme from its feature fields, of the IPA dictionary's layout (品詞, three sub-classes,
// 活用型, 活用形, 原形, 読み, 発音) or of UniDic's (pos1-4, cType, cForm, lForm, lemma, orth,
// pron, ...), told apart by their number.
void FillFromFeatures(Morpheme& morpheme, const std::vector<std::string>& fields);

}  // namespace tenji
