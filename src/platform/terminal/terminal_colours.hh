#pragma once

#include <cstdint>

namespace tenji {

// How a cell's colour numbers (0-15, the PC palette: 0 black, 7 white, 8 grey, 15 bright
// white) are shown on a terminal with `colourCount` colours (0 when it has none).
struct TerminalColours {
  short foreground = 7;  // terminal colour numbers (ANSI order); -1 where unused
  short background = 0;
  bool bold = false;
  bool dim = false;
  bool reverse = false;
};

TerminalColours TerminalColoursFor(int foreground, int background, int colourCount);

}  // namespace tenji
