#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "translate/morpheme_analyser.hh"
#include "translate/utf8_text.hh"

namespace tenji::testing {

// Reads every kana as a noun of its own, in katakana; anything else it does not know.
class KanaOnlyAnalyser : public MorphemeAnalyser {
 public:
  std::vector<Morpheme> Analyse(std::string_view text) const override {
    std::vector<Morpheme> morphemes;
    for (std::size_t at = 0; at < text.size();) {
      const Utf8Char c = Utf8CharAt(text, at);
      Morpheme morpheme;
      morpheme.surface = std::string(text.substr(at, c.length));
      morpheme.offset = at;
      morpheme.partOfSpeech = "名詞";
      if (c.codePoint >= 0x3041 && c.codePoint <= 0x30FA) {
        std::string reading;
        AppendUtf8(reading, c.codePoint < 0x30A1 ? c.codePoint + 0x60 : c.codePoint);
        morpheme.reading = morpheme.pronunciation = reading;
      } else {
        morpheme.known = false;
      }
      morphemes.push_back(morpheme);
      at += c.length;
    }
    return morphemes;
  }
};

}  // namespace tenji::testing
