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

namespace {

// UniDic's classes in the IPA dictionary's names, which the rules are written in. UniDic does not
// tell a verb or adjective that may stand alone from one that helps another (非自立可能): such a
// word is taken as standing alone, and the rules look at the word before it.
void MapUniDicClasses(Morpheme& m) {
  std::string& pos = m.partOfSpeech;
  std::vector<std::string>& sub = m.subClasses;
  if (pos == "代名詞") {
    pos = "名詞", sub = {"代名詞", "一般", ""};
  } else if (pos == "形状詞") {
    pos = "名詞", sub = {"形容動詞語幹", "", ""};
  } else if (pos == "接頭辞") {
    pos = "接頭詞", sub = {"名詞接続", "", ""};
  } else if (pos == "接尾辞") {
    const bool counter = sub[1] == "助数詞";
    pos = "名詞", sub = {"接尾", counter ? "助数詞" : "一般", ""};
    static constexpr std::string_view kTitles[] = {"さん", "様", "さま", "君", "くん", "氏", "殿"};
    for (const std::string_view title : kTitles) {
      if (m.surface == title) sub[1] = "人名";
    }
  } else if (pos == "補助記号") {
    pos = "記号";
  } else if (pos == "名詞") {
    if (sub[0] == "数詞") {
      sub = {"数", "", ""};
    } else if (sub[0] == "普通名詞") {
      if (sub[1] == "サ変可能" || sub[1] == "サ変形状詞可能") {
        sub = {"サ変接続", "", ""};
      } else if (sub[1] == "形状詞可能") {
        sub = {"形容動詞語幹", "", ""};
      } else if (sub[1] == "副詞可能") {
        sub = {"副詞可能", "", ""};
      } else if (sub[1] == "助数詞可能") {
        sub = {"接尾", "助数詞", ""};
      } else {
        sub = {"一般", "", ""};
      }
    } else if (sub[0] == "固有名詞" && sub[1] == "地名") {
      sub[1] = "地域";
    } else if (sub[0] == "助動詞語幹") {
      sub = {"特殊", "助動詞語幹", ""};
    }
  }
  if ((pos == "動詞" || pos == "形容詞") && (sub[0] == "非自立可能" || sub[0] == "一般")) {
    sub = {"自立", "", ""};
  }
  // The conjugated forms as the IPA dictionary names the ones the rules ask about.
  std::string& form = m.conjugationForm;
  if (form.rfind("連用形-一般", 0) == 0) {
    form = "連用形";
  } else if (form.rfind("連用形-", 0) == 0) {
    form = "連用タ接続";
  } else if (form.rfind("意志推量形", 0) == 0) {
    form = "未然ウ接続";
  } else if (form.rfind("未然形", 0) == 0) {
    form = "未然形";
  } else if (form.rfind("終止形", 0) == 0 || form.rfind("連体形", 0) == 0) {
    form = "基本形";
  }
}

}  // namespace

void FillFromFeatures(Morpheme& morpheme, const std::vector<std::string>& fields) {
  const auto at = [&](std::size_t i) { return i < fields.size() ? Open(fields[i]) : std::string(); };
  morpheme.partOfSpeech = at(0);
  morpheme.subClasses = {at(1), at(2), at(3)};
  morpheme.conjugationType = at(4);
  morpheme.conjugationForm = at(5);
  // UniDic's entries have many more fields than the IPA dictionary's nine (NAIST-jdic adds two):
  // pos1-4, cType, cForm, lForm, lemma, orth, pron, orthBase, pronBase, goshu, ..., kana (20).
  if (fields.size() >= 21) {
    morpheme.baseForm = at(10);
    morpheme.pronunciation = at(9);
    morpheme.reading = at(20);
    MapUniDicClasses(morpheme);
  } else {
    morpheme.baseForm = at(6);
    morpheme.reading = at(7);
    morpheme.pronunciation = at(8);
  }
}

}  // namespace tenji
