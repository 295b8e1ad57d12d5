#include "platform/terminal/terminal_keys.hh"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/screen/scripted_keys.hh"
#include "platform/terminal/terminal_glyphs.hh"

namespace tenji {
namespace {

TEST(TerminalKeys, TerminalKeysBecomeTheKeysOfTheWidgets) {
  struct Case {
    TerminalKey key;
    std::string text;
  };
  const Case cases[] = {
      {{true, KEY_UP}, keys::kUp},
      {{true, KEY_DOWN}, keys::kDown},
      {{true, KEY_LEFT}, keys::kLeft},
      {{true, KEY_RIGHT}, keys::kRight},
      {{true, KEY_DC}, keys::kDelete},
      {{true, KEY_BACKSPACE}, keys::kBackSpace},
      {{false, 127}, keys::kBackSpace},  // DEL, as most terminals send BackSpace
      {{false, 8}, keys::kBackSpace},    // ^H
      {{false, '\r'}, keys::kEnter},
      {{false, '\n'}, keys::kEnter},
      {{true, KEY_ENTER}, keys::kEnter},  // keypad Enter
      {{false, 27}, keys::kEsc},
      {{false, 'y'}, "y"},
      {{false, ' '}, " "},
      {{false, '\t'}, "\t"},
      {{true, KEY_HOME}, std::string("\0G", 2)},
      {{true, static_cast<std::uint32_t>(KEY_F(1))}, std::string("\0;", 2)},
      {{false, 0}, ""},  // NUL would look like the start of an extended key
      {{true, KEY_MOUSE}, ""},
      {{false, U'\uFF76'}, "\xB6"},  // half-width katakana ka: one byte
      {{false, U'\u3042'}, "\x82\xA0"},  // hiragana a
      {{false, U'\U0001F600'}, ""},  // no Shift-JIS form
  };
  ShiftJisGlyphs glyphs;
  for (const Case& c : cases)
    EXPECT_EQ(KeyTextOf(c.key, glyphs), c.text) << c.key.functionKey << " " << c.key.code;
}

}  // namespace
}  // namespace tenji
