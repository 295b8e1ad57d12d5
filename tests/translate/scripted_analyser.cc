#include "translate/scripted_analyser.hh"

#include "mecab/mecab_features.hh"

namespace tenji::testing {

ScriptedAnalyser::ScriptedAnalyser(std::string_view script) {
  std::vector<Morpheme>* current = nullptr;
  std::string text;
  while (!script.empty()) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
    if (line.empty()) continue;
    if (line.substr(0, 2) == "> ") {
      text = std::string(line.substr(2));
      current = &scripts_[text];
      current->clear();
      continue;
    }
    if (!current) continue;
    const std::size_t tab = line.find('\t');
    Morpheme m;
    m.surface = std::string(line.substr(0, tab));
    const std::size_t from = current->empty() ? 0 : current->back().offset + current->back().surface.size();
    m.offset = text.find(m.surface, from);
    if (tab == std::string_view::npos) {
      m.partOfSpeech = "記号";
      m.subClasses = {"一般", "", ""};
      m.known = false;
    } else {
      FillFromFeatures(m, FeatureFields(line.substr(tab + 1)));
    }
    current->push_back(std::move(m));
  }
}

std::vector<Morpheme> ScriptedAnalyser::Analyse(std::string_view text) const {
  const auto found = scripts_.find(text);
  if (found == scripts_.end()) {
    // A text without a script is one piece the dictionary does not know.
    Morpheme unknown;
    unknown.surface = std::string(text);
    unknown.partOfSpeech = "名詞";
    unknown.subClasses = {"一般", "", ""};
    unknown.known = false;
    return {unknown};
  }
  return found->second;
}

}  // namespace tenji::testing
