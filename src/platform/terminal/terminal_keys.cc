#include "platform/terminal/terminal_keys.hh"

#include <curses.h>

#include "platform/screen/key_names.hh"
#include "platform/terminal/terminal_glyphs.hh"

namespace tenji {
namespace {

std::string Extended(int code) { return ControlKey{code, true}; }

std::string FunctionKeyText(std::uint32_t code) {
  switch (code) {
    case KEY_UP: return keys::kUp;
    case KEY_DOWN: return keys::kDown;
    case KEY_LEFT: return keys::kLeft;
    case KEY_RIGHT: return keys::kRight;
    case KEY_DC: return keys::kDelete;
    case KEY_IC: return keys::kInsert;
    case KEY_HOME: return keys::kHome;
    case KEY_END: return keys::kEnd;
    case KEY_PPAGE: return keys::kPageUp;
    case KEY_NPAGE: return keys::kPageDown;
    case KEY_BACKSPACE: return keys::kBackSpace;
    case KEY_ENTER: return keys::kEnter;
    default: break;
  }
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) && code <= static_cast<std::uint32_t>(KEY_F(10)))
    return Extended(59 + static_cast<int>(code - KEY_F(1)));
  if (code == static_cast<std::uint32_t>(KEY_F(11))) return Extended(133);
  if (code == static_cast<std::uint32_t>(KEY_F(12))) return Extended(134);
  return {};
}

}  // namespace

std::string KeyTextOf(const TerminalKey& key, ShiftJisGlyphs& glyphs) {
  if (key.functionKey) return FunctionKeyText(key.code);
  const std::uint32_t code = key.code;
  if (code == '\n' || code == '\r') return keys::kEnter;
  if (code == 127 || code == 8) return keys::kBackSpace;
  if (code == 0) return {};  // a lone NUL would read as the start of an extended key
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return glyphs.Encode(static_cast<char32_t>(code));
}

}  // namespace tenji
