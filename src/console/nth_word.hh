#pragma once

#include <string>
#include <string_view>

namespace tenji {

// The n-th (from 1) of the blank-separated words of list, or the empty text when there is no
// such word. Runs of blanks only separate: they never make an empty word.
std::string NthWord(std::string_view list, int n);

}  // namespace tenji
