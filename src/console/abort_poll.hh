#pragma once

#include "platform/base/answer.hh"
#include "platform/screen/key_input.hh"

namespace tenji {

// Asked between two codes of a document. Never waits when no key is pressed; any key offers
// "中止=" on row 4. Returns Yes when the operator confirms the abort (the question stays on
// row 4, the cursor at row 5), else No with row 4, the cursor and the colours as they were.
Answer AbortPoll(Console& console);

}  // namespace tenji
