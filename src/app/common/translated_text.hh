#pragma once

#include <string>
#include <vector>

#include "translate/text_translation.hh"
#include "translate/words_files.hh"

namespace tenji {

// What the programs say of a character the translation could not read, in UTF-8 without a
// line end: "line 3, column 5: 😀 (U+1F600) has no reading".
std::string UnreadableCharacterText(const UnreadableCharacter& unreadable);

// The words files every translation reads, then `named` (the user's --words) if not empty.
std::vector<WordsFile> WordsFilesToRead(const std::string& named);

// A UTF-8 text in the code set of the user's locale; what has no form there becomes "?".
std::string Utf8ForTerminal(const std::string& utf8);

}  // namespace tenji
