#pragma once

#include <cstdint>
#include <string>

namespace tenji {

class ShiftJisGlyphs;

// One key as curses reports it: a function key (a curses KEY_ code) or a typed character.
struct TerminalKey {
  bool functionKey = false;
  std::uint32_t code = 0;
};

// The key text the widgets receive: one byte for an ordinary key, 0 and the extended code of
// the PC keyboard for cursor and editing keys, the Shift-JIS bytes of a typed Japanese
// character, or empty for a key that means nothing here. Terminals differ in what BackSpace
// (DEL or ^H) and Enter (CR, LF, keypad Enter) send; each becomes the one key the widgets know.
std::string KeyTextOf(const TerminalKey& key, ShiftJisGlyphs& glyphs);

}  // namespace tenji
