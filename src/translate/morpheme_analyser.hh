#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tenji {

// One word-piece of a text as a morphological analyser sees it. The classes follow the
// dictionaries' own Japanese names (名詞, 助詞, 動詞, ...); a class the dictionary leaves open
// ("*") is empty here. `reading` is the katakana as written (お父さん: オトウサン),
// `pronunciation` the katakana as spoken (オトーサン); both are empty for a piece the
// dictionary does not know (an unknown word, an emoji).
struct Morpheme {
  std::string surface;
  std::size_t offset = 0;  // bytes from the start of the analysed text to the surface
  std::string partOfSpeech;
  std::vector<std::string> subClasses;  // three, from the widest to the narrowest
  std::string conjugationType;
  std::string conjugationForm;
  std::string baseForm;
  std::string reading;
  std::string pronunciation;
  bool known = true;  // false: the analyser guessed the piece, its reading is not to be trusted
};

// Splits a UTF-8 text into morphemes, in the order of the text; blanks between them belong to
// none. Each surface is exactly the bytes of the text at its offset.
class MorphemeAnalyser {
 public:
  virtual ~MorphemeAnalyser() = default;
  virtual std::vector<Morpheme> Analyse(std::string_view utf8Text) const = 0;
};

// The class at `index` (0 = the widest), or empty when there is none.
std::string_view SubClassOf(const Morpheme& morpheme, std::size_t index);

}  // namespace tenji
