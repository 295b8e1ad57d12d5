#include "platform/terminal/terminal_colours.hh"

namespace tenji {
namespace {

// The PC palette numbers blue, green, cyan, red, magenta, brown in an order that ANSI
// terminals number red, green, yellow, blue, magenta, cyan.
constexpr short kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

short Ansi(int colour) {
  return static_cast<short>(kAnsiOfPc[colour & 7] + ((colour & 8) != 0 ? 8 : 0));
}

// Brightness rank of a PC colour, for terminals without colours.
int Brightness(int colour) {
  colour &= 15;
  if (colour == 0) return 0;
  if (colour == 8) return 1;
  if (colour < 8) return 2;
  return 3;
}

}  // namespace

TerminalColours TerminalColoursFor(int foreground, int background, int colourCount) {
  foreground &= 15;
  background &= 15;
  TerminalColours colours;
  if (colourCount >= 16) {
    colours.foreground = Ansi(foreground);
    colours.background = Ansi(background);
  } else if (colourCount >= 8) {
    // Eight colours: a bright foreground is the bold form of its colour (grey is bold black,
    // as terminals show it); a bright background falls back to its normal colour.
    colours.foreground = static_cast<short>(Ansi(foreground) & 7);
    colours.bold = (foreground & 8) != 0;
    colours.background = static_cast<short>(Ansi(background) & 7);
  } else {
    // No colours: bright text is bold, grey text dim, and text on a lighter background
    // reversed.
    colours.foreground = -1;
    colours.background = -1;
    colours.bold = foreground == 15;
    colours.dim = foreground == 8;
    colours.reverse = Brightness(background) > Brightness(foreground);
  }
  return colours;
}

}  // namespace tenji
