#pragma once

#include <pappl/pappl.h>

#include <string_view>

namespace tenji {

// Sets the text of a key in one language of the system's pages, in place of PAPPL's own. PAPPL
// keeps the first text of each key and loads its own before any program's, and some of its own
// mislead (a Japanese "Pause Printing" that reads "paper printing"). Only before the system runs.
// False when the language is not there or its table is not laid out as this PAPPL's.
bool ReplaceLocalisedText(pappl_system_t* system, const char* language, std::string_view key,
                          std::string_view text);

}  // namespace tenji
