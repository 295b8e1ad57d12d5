// Translates about 1 MB of generated Japanese text (some 500 pages of a book) into a BASE
// document with the real MeCab analyser and its default dictionary: the translator's whole
// path of decoding, paragraphs, readings, rules, cells, layout and the document's bytes. The
// peak memory is given beside the memory once the dictionary is loaded, which the paragraph
// and page held at a time add little to.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "mecab/mecab_analyser.hh"
#include "translate/braille_output.hh"
#include "translate/text_translation.hh"

namespace {

long PeakMemoryKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class TextInMemory : public tenji::ReadableFile {
 public:
  explicit TextInMemory(const std::string& text) : text_(text) {}
  tenji::ReadOutcome ReadAt(std::uint64_t offset, char* into, std::size_t size) override {
    if (offset >= text_.size()) return {0, 0};
    const std::size_t count = std::min<std::size_t>(size, text_.size() - offset);
    std::memcpy(into, text_.data() + offset, count);
    return {count, 0};
  }
  tenji::LengthOutcome Length() override { return {text_.size(), 0}; }

 private:
  const std::string& text_;
};

class CountingSink : public tenji::ByteSink {
 public:
  tenji::WriteOutcome Write(std::string_view bytes) override {
    written += bytes.size();
    return {bytes.size(), 0};
  }
  std::size_t written = 0;
};

class Ignored : public tenji::TranslationListener {
 public:
  void Unreadable(const tenji::UnreadableCharacter&) override { ++count; }
  std::size_t count = 0;
};

// Sentences of a school's reading, letters, numbers and names, made into paragraphs of a few
// sentences each, an ideographic space before every paragraph as Japanese texts indent them.
std::string MakeText(std::size_t bytes) {
  static const char* const kSentences[] = {
      "今日は朝から雨が降っていたので、私たちは体育館で遊びました。",
      "先生は黒板に大きな字で「来週の月曜日は遠足です」と書きました。",
      "駅前の図書館には点字の本が三千冊以上あります。",
      "お父さんとお母さんは、毎朝六時に起きて犬の散歩に行きます。",
      "東京都の人口は約1,400万人で、日本で最も多い都道府県です。",
      "この薬は一日3回、食後に飲んでください。",
      "山田太郎さんは、来年の春から大阪の大学に通う予定です。",
      "夏休みの宿題として、植物の観察日記を書くことになりました。",
      "コンピューターの画面を読み上げるソフトウェアを使っています。",
      "雪が解けると、川の水は少しずつ増えていきます。",
      "明日の天気は晴れのち曇り、最高気温は25.5度の見込みです。",
      "彼女はピアノを弾きながら、静かな声で歌い始めた。",
      "JRの電車に乗って、3つ目の駅で降りてください。",
      "私の好きな季節は秋です。なぜなら果物がおいしいからです。",
      "地震が起きたときは、机の下に隠れて頭を守りましょう。",
      "昔々、ある村に正直なおじいさんとおばあさんが住んでいました。",
  };
  std::string text;
  std::size_t next = 0;
  while (text.size() < bytes) {
    text += "\xE3\x80\x80";
    for (int sentence = 0; sentence < 4; ++sentence)
      text += kSentences[next++ % std::size(kSentences)];
    text += '\n';
  }
  return text;
}

void BM_TranslateMegabyte(benchmark::State& state) {
  const std::string text = MakeText(1000 * 1000);
  const tenji::MecabAnalyser analyser;
  const long dictionaryKiB = PeakMemoryKiB();
  const tenji::WordList words;
  const tenji::Translator translator{analyser, words};
  std::size_t written = 0;
  std::size_t pages = 0;
  for (auto _ : state) {
    TextInMemory file(text);
    CountingSink sink;
    Ignored ignored;
    auto output = tenji::MakeBrailleOutput(tenji::BrailleOutputForm::Base, sink);
    const tenji::TextFileOutcome outcome =
        tenji::TranslateTextFile(file, {}, translator, false, *output, ignored);
    output->Finish();
    written = sink.written;
    pages = outcome.translation.pages;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
  state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["base_MB"] = static_cast<double>(written) / 1e6;
  state.counters["dictionary_KiB"] = static_cast<double>(dictionaryKiB);
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
}
BENCHMARK(BM_TranslateMegabyte)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
