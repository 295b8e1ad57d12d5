#include "translate/text_to_kana.hh"

namespace tenji {

KanaText KanaOfText(std::string_view utf8Paragraph, const MorphemeAnalyser& analyser,
                    const WordList& words) {
  (void)words;
  KanaText out;
  for (const Morpheme& morpheme : analyser.Analyse(utf8Paragraph)) {
    if (!out.kana.empty()) out.kana += ' ';
    if (morpheme.reading.empty()) {
      out.kana += "？";
      out.unreadable.push_back({morpheme.offset, morpheme.surface.size()});
    } else {
      out.kana += morpheme.reading;
    }
  }
  return out;
}

}  // namespace tenji
