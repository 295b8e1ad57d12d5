#pragma once

#include <string>

#include "platform/key_input.hh"

namespace tenji {

// Asked between two codes of a document. Never waits when no key is pressed; any key offers
// "中止=" on row 4. Returns "Y" when the operator confirms the abort, else the empty text.
std::string AbortPoll(Console& console);

}  // namespace tenji
