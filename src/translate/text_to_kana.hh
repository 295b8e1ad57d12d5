#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "translate/morpheme_analyser.hh"
#include "translate/word_list.hh"

namespace tenji {

// A piece of the input that has no kana braille (no reading, an emoji, a character the cells
// cannot show); its place in the kana is one ？.
struct UnreadableText {
  std::size_t offset;  // bytes into the input
  std::size_t length;
};

// The kana braille of a text: katakana, ー, ASCII digits and Latin letters, the marks
// 。、？！・「」『』（）, and one ASCII space for every blank cell (those after punctuation
// included). The signs the cells add (number, foreign letter, capital, connector) are not
// written. No line ends.
struct KanaText {
  std::string kana;
  std::vector<UnreadableText> unreadable;
};

// Translates one paragraph of print Japanese (UTF-8) into kana braille: the words of `words`
// first (the longest written form that matches), the rest through the analyser's readings and
// the writing rules of Japanese braille.
KanaText KanaOfText(std::string_view utf8Paragraph, const MorphemeAnalyser& analyser,
                    const WordList& words);

}  // namespace tenji
