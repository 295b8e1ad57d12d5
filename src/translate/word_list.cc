#include "translate/word_list.hh"

#include <algorithm>

#include "translate/utf8_text.hh"

namespace tenji {
namespace {

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The characters kana braille is written in: katakana, the long-vowel mark, the marks of
// punctuation, ASCII letters, digits and the blank.
bool IsKanaBrailleChar(char32_t c) {
  if (c == ' ') return true;
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c == '.' || c == ',') return true;
  if (c >= U'ァ' && c <= U'ヴ') return true;
  switch (c) {
    case U'ー': case U'。': case U'、': case U'？': case U'！': case U'・':
    case U'「': case U'」': case U'『': case U'』': case U'（': case U'）':
      return true;
    default:
      return false;
  }
}

// Blanks inside the kana are word divisions; several in a row are one.
std::string NormalisedKana(std::string_view kana) {
  std::string out;
  for (const char c : kana) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace

ParsedWordList ParseWordList(std::string_view text, std::string_view fileName) {
  ParsedWordList parsed;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto problem = [&](std::string reason) {
      parsed.problems.push_back({std::string(fileName), lineNumber, std::move(reason)});
    };
    if (TrimmedBlanks(line).empty() || TrimmedBlanks(line).front() == '#') continue;
    if (!IsValidUtf8(line)) {
      problem("the line is not UTF-8 text");
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      problem("no tab between the written form and its kana braille");
      continue;
    }
    const std::string_view written = TrimmedBlanks(line.substr(0, tab));
    const std::string_view kana = TrimmedBlanks(line.substr(tab + 1));
    if (written.empty()) {
      problem("the written form is empty");
      continue;
    }
    if (kana.empty()) {
      problem("the kana braille is empty");
      continue;
    }
    std::string bad;
    for (std::size_t at = 0; at < kana.size();) {
      const Utf8Char c = Utf8CharAt(kana, at);
      if (!IsKanaBrailleChar(c.codePoint)) {
        bad = std::string(kana.substr(at, c.length));
        break;
      }
      at += c.length;
    }
    if (!bad.empty()) {
      problem("\"" + bad + "\" is not kana braille (katakana, ー, digits, Latin letters, marks, blanks)");
      continue;
    }
    AddWord(parsed.words, std::string(written), NormalisedKana(kana));
  }
  return parsed;
}

void AddWord(WordList& words, std::string written, std::string kana) {
  if (written.size() > words.longestWritten) words.longestWritten = written.size();
  words.writtenLengths.insert(written.size());
  words.kanaOfWritten.insert_or_assign(std::move(written), std::move(kana));
}

void MergeWordList(WordList& words, const WordList& later) {
  for (const auto& [written, kana] : later.kanaOfWritten) AddWord(words, written, kana);
}

std::string WordListProblemText(const WordListProblem& problem) {
  return problem.file + ":" + std::to_string(problem.line) + ": " + problem.reason;
}

std::optional<WordMatch> LongestWordAt(const WordList& words, std::string_view text) {
  for (const std::size_t length : words.writtenLengths) {
    if (length > text.size()) continue;
    const auto found = words.kanaOfWritten.find(text.substr(0, length));
    if (found != words.kanaOfWritten.end()) return WordMatch{length, found->second};
  }
  return std::nullopt;
}

}  // namespace tenji
