#pragma once

#include "platform/screen/key_input.hh"

namespace tenji {

enum class HighlightState { Normal = 0, Dim = -1, Selected = 1 };

// Sets the colours of what is written next. On Vga480 a selection stands out by brightness
// against dimmed text, on Line400 by reverse video. A state outside the three changes nothing.
void SetHighlight(Console& console, int state);
void SetHighlight(Console& console, HighlightState state);

}  // namespace tenji
