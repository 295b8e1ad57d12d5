#include "console/highlight.hh"

#include "platform/screen/screen_model.hh"

namespace tenji {

void SetHighlight(Console& console, int state) {
  ScreenModel& screen = console.screen;
  bool vga = console.profile == DisplayProfile::Vga480;
  switch (state) {
    case static_cast<int>(HighlightState::Normal):
      screen.SetColour(vga ? 15 : 7);
      break;
    case static_cast<int>(HighlightState::Dim):
      if (vga) {
        screen.SetColour(7);
      } else {
        screen.SetColours(7, 0);
      }
      break;
    case static_cast<int>(HighlightState::Selected):
      if (vga) {
        screen.SetColour(15);
      } else {
        screen.SetColours(0, 7);
      }
      break;
    default:
      break;
  }
}

void SetHighlight(Console& console, HighlightState state) {
  SetHighlight(console, static_cast<int>(state));
}

}  // namespace tenji
