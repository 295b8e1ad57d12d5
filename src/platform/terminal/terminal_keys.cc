#include "platform/terminal/terminal_keys.hh"

#include <curses.h>

#include "platform/terminal/terminal_glyphs.hh"

namespace tenji {
namespace {

std::string Extended(int code) {
  std::string text(2, '\0');
  text[1] = static_cast<char>(code);
  return text;
}

std::string FunctionKeyText(std::uint32_t code) {
  switch (code) {
    case KEY_UP: return Extended(72);
    case KEY_DOWN: return Extended(80);
    case KEY_LEFT: return Extended(75);
    case KEY_RIGHT: return Extended(77);
    case KEY_DC: return Extended(83);
    case KEY_IC: return Extended(82);
    case KEY_HOME: return Extended(71);
    case KEY_END: return Extended(79);
    case KEY_PPAGE: return Extended(73);
    case KEY_NPAGE: return Extended(81);
    case KEY_BACKSPACE: return "\b";
    case KEY_ENTER: return "\r";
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
  if (code == '\n' || code == '\r') return "\r";
  if (code == 127 || code == 8) return "\b";
  if (code == 0) return {};  // a lone NUL would read as the start of an extended key
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return glyphs.Encode(static_cast<char32_t>(code));
}

}  // namespace tenji
