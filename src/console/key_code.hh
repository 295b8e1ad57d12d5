#pragma once

#include <string>
#include <string_view>

#include "platform/screen/key_input.hh"

namespace tenji {

// The codes of the control keys the widgets act on. A plain control character is its own
// code; a cursor or editing key arrives as 0 followed by its extended code.
namespace keycode {
inline constexpr int kBackSpace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kUp = 72;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kDown = 80;
inline constexpr int kDelete = 83;
}  // namespace keycode

// One key as every widget sees it. A key whose first byte is above the blank is printable and
// stands for its text; any other key is a control key named by the code of its last byte, so
// the blank is a control key that no widget acts on.
struct ClassifiedKey {
  std::string text;
  bool printable = false;
  int code = 0;
};

ClassifiedKey ClassifyKey(std::string_view key);

// Waits for the next key (blocking, without using the processor) and classifies it.
ClassifiedKey NextKey(Console& console);

}  // namespace tenji
