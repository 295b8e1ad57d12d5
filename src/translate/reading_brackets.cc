#include "translate/reading_brackets.hh"

#include <string>

#include "translate/kana_spelling.hh"

namespace tenji {
namespace {

bool IsOpening(const Morpheme& m) { return m.surface == "（" || m.surface == "("; }
bool IsClosing(const Morpheme& m) { return m.surface == "）" || m.surface == ")"; }

// How many morphemes before `opening` the kana reads, or 0.
std::size_t WordsTheKanaReads(const std::vector<Morpheme>& out, const std::string& kana) {
  std::string readings;
  for (std::size_t count = 1; count <= out.size() && count <= 6; ++count) {
    const Morpheme& m = out[out.size() - count];
    if (m.reading.empty() || IsKanaOnly(m.surface)) return 0;  // kana needs no reading
    readings = m.reading + readings;
    if (readings == kana) return count;
    if (readings.size() > kana.size()) return 0;
  }
  return 0;
}

}  // namespace

MorphemesWithoutReadings WithoutReadingsInBrackets(std::vector<Morpheme> morphemes) {
  MorphemesWithoutReadings result;
  std::vector<Morpheme>& out = result.morphemes;
  out.reserve(morphemes.size());
  for (std::size_t i = 0; i < morphemes.size(); ++i) {
    if (IsOpening(morphemes[i]) && !out.empty()) {
      std::size_t close = i + 1;
      std::string inside;
      while (close < morphemes.size() && !IsClosing(morphemes[close]) && close - i <= 12) {
        inside += morphemes[close].surface;
        ++close;
      }
      if (close < morphemes.size() && IsClosing(morphemes[close]) && IsKanaOnly(inside) &&
          WordsTheKanaReads(out, KatakanaOf(inside)) > 0) {
        const std::size_t end = morphemes[close].offset + morphemes[close].surface.size();
        result.leftOut.emplace_back(morphemes[i].offset, end - morphemes[i].offset);
        i = close;
        continue;
      }
    }
    out.push_back(std::move(morphemes[i]));
  }
  return result;
}

}  // namespace tenji
