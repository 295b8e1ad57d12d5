#pragma once

#include <string>

namespace tenji {

// A control key by name: the code the widgets act on and the key text a backend delivers for
// it. A plain control character is its own code and its own one-byte text; a cursor or editing
// key arrives as 0 followed by its extended code. The text converts to std::string, so a named
// key stands wherever a key text is wanted (scripts, expected keys).
struct ControlKey {
  int code = 0;
  bool extended = false;

  std::string Text() const {
    std::string text;
    if (extended) text += '\0';
    text += static_cast<char>(code);
    return text;
  }
  operator std::string() const { return Text(); }
};

// The one set of key names, shared by the widgets, the terminal backend and the key scripts.
namespace keys {
inline constexpr ControlKey kBackSpace{8, false};
inline constexpr ControlKey kEnter{13, false};
inline constexpr ControlKey kEsc{27, false};
inline constexpr ControlKey kHome{71, true};
inline constexpr ControlKey kUp{72, true};
inline constexpr ControlKey kPageUp{73, true};
inline constexpr ControlKey kLeft{75, true};
inline constexpr ControlKey kRight{77, true};
inline constexpr ControlKey kEnd{79, true};
inline constexpr ControlKey kDown{80, true};
inline constexpr ControlKey kPageDown{81, true};
inline constexpr ControlKey kInsert{82, true};
inline constexpr ControlKey kDelete{83, true};
}  // namespace keys

}  // namespace tenji
