#pragma once

#include <string_view>

#include "platform/screen/key_input.hh"

namespace tenji {

// A three-digit field behind prompt, starting at initial. Digits shift in from the right (the
// first digit, and the first after Up, Right or Down, starts a new number); BackSpace, Left and
// Delete drop the last digit; Up and Right count up to 999, Down counts down to initial. Returns
// the value shown at Enter (0 to 999) or -1 after Esc; the cursor ends at column 1 of the row
// below.
int NumberField(Console& console, std::string_view prompt, int initial);

}  // namespace tenji
