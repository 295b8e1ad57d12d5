#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "translate/morpheme_analyser.hh"

namespace tenji {

// A reading given in brackets after the words it reads (漢字（かんじ）, 東京（とうきょう）) is print's
// ruby, which braille, being kana already, does not repeat: the brackets and the reading go when
// the kana in them is the reading of the morphemes just before them.
struct MorphemesWithoutReadings {
  std::vector<Morpheme> morphemes;
  // The bytes of the text left out (brackets and readings), each as offset and length.
  std::vector<std::pair<std::size_t, std::size_t>> leftOut;
};
MorphemesWithoutReadings WithoutReadingsInBrackets(std::vector<Morpheme> morphemes);

}  // namespace tenji
