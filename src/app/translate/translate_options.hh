#pragma once

#include <string>
#include <vector>

#include "translate/braille_output.hh"

namespace tenji {

struct TranslateOptions {
  BrailleOutputForm form = BrailleOutputForm::Base;
  bool lineByLine = false;  // --lines
  std::string output;       // empty: standard output
  std::string wordsFile;    // --words, read after the user's and the system's
  std::string dictionary;   // empty: the analyser's default
  std::string encoding;     // empty: told from the bytes
  bool strict = false;
  std::string text = "-";  // the text file; "-" is standard input
  bool help = false;
  bool version = false;
};

struct ParsedTranslateOptions {
  TranslateOptions options;
  std::string error;  // non-empty: a usage error, said in this text
};

ParsedTranslateOptions ParseTranslateOptions(const std::vector<std::string>& arguments);

extern const char* const kTranslateUsage;

}  // namespace tenji
