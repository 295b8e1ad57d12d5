#pragma once

#include <string>
#include <vector>

#include "platform/base/io_interfaces.hh"
#include "translate/word_list.hh"

namespace tenji {

struct WordsFile {
  std::string path;
  bool required = false;  // named by the user: a missing one is a problem too
};

struct LoadedWords {
  WordList words;
  std::vector<WordListProblem> problems;  // bad lines, and files that could not be read (line 0)
};

// Reads the words files in the order given, a later file's word winning over an earlier one's
// for the same written form. A file that does not exist is no problem unless it is required.
LoadedWords ReadWordsFiles(FileSystem& files, const std::vector<WordsFile>& paths);

}  // namespace tenji
