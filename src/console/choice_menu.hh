#pragma once

#include <string>
#include <string_view>

#include "platform/screen/key_input.hh"

namespace tenji {

// A one-line menu of the words of list, drawn at the cursor. The caller's value is the initial
// choice (a value that is empty or occurs nowhere in list starts at the first word) and follows
// the highlight as it moves. Left and Right move the highlight, Enter chooses it, a printable
// key chooses the first word that contains it (upper-cased), Esc blanks the menu and returns
// the empty text. A chosen word stays alone in normal colours where the menu was. Either way
// the cursor ends at column 1 of the row below.
std::string ChoiceMenu(Console& console, std::string_view list, std::string& value);

}  // namespace tenji
