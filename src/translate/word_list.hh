#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tenji {

// Words whose kana braille the transcriber gives, by their written form (UTF-8).
struct WordList {
  std::map<std::string, std::string, std::less<>> kanaOfWritten;
  std::size_t longestWritten = 0;  // bytes
  // The lengths in bytes the written forms have, longest first: a text is looked up at these
  // lengths only.
  std::set<std::size_t, std::greater<>> writtenLengths;
};

// A line of a words file that could not be taken.
struct WordListProblem {
  std::string file;
  int line = 0;
  std::string reason;  // English
};

struct ParsedWordList {
  WordList words;
  std::vector<WordListProblem> problems;
};

// Reads one words file (UTF-8, a byte-order mark allowed): on each line a written form, a tab,
// its kana braille with blanks between words; blank lines and lines starting with "#" say
// nothing. A later line for the same written form overrides an earlier one. A bad line is a
// problem with its file and line number and adds nothing.
ParsedWordList ParseWordList(std::string_view text, std::string_view fileName);

// Adds or replaces one word.
void AddWord(WordList& words, std::string written, std::string kana);

// Merges a later file into the words: where both give a written form, the later one wins.
void MergeWordList(WordList& words, const WordList& later);

// "FILE:LINE: REASON", as the programs report a bad line.
std::string WordListProblemText(const WordListProblem& problem);

// The longest written form that `text` begins with, if any.
struct WordMatch {
  std::size_t length = 0;  // bytes of `text`
  std::string_view kana;
};
std::optional<WordMatch> LongestWordAt(const WordList& words, std::string_view text);

}  // namespace tenji
