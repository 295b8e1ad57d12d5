#include "mecab/mecab_features.hh"

namespace tenji {
namespace {

std::string Open(const std::string& field) { return field == "*" ? std::string() : field; }

}  // namespace

std::vector<std::string> FeatureFields(std::string_view feature) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < feature.size(); ++i) {
    const char c = feature[i];
    if (quoted) {
      if (c == '"' && i + 1 < feature.size() && feature[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"' && fields.back().empty()) {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

void FillFromFeatures(Morpheme& morpheme, const std::vector<std::string>& fields) {
  const auto at = [&](std::size_t i) { return i < fields.size() ? Open(fields[i]) : std::string(); };
  morpheme.partOfSpeech = at(0);
  morpheme.subClasses = {at(1), at(2), at(3)};
  morpheme.conjugationType = at(4);
  morpheme.conjugationForm = at(5);
  // UniDic's entries have many more fields than the IPA dictionary's nine (NAIST-jdic adds two).
  if (fields.size() >= 17) {
    morpheme.baseForm = at(7);  // lemma
    morpheme.pronunciation = at(9);
    morpheme.reading = at(20).empty() ? at(6) : at(20);  // kana, else lForm
  } else {
    morpheme.baseForm = at(6);
    morpheme.reading = at(7);
    morpheme.pronunciation = at(8);
  }
}

}  // namespace tenji
