#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen/key_input.hh"

namespace tenji {

// The console's line input: writes prompt and "? ", lets the operator type one line (BackSpace
// edits, Enter ends it, Esc is not a way out) and returns its one item. When more text follows
// the item the console says "再入力してください" and asks again with the same prompt. The line
// scrolls within its row; a key that would make it longer than `longest` bytes rings the bell
// and is not taken.
inline constexpr std::size_t kLongestLine = 255;
std::string ReadLine(Console& console, std::string_view prompt, std::size_t longest = kLongestLine);

// The one item of a typed line: blanks around it are dropped; an item that opens with a double
// quote runs to the next double quote and may hold commas; otherwise a comma ends it. Anything
// left after the item, a comma included, means the line holds more than one item (nullopt).
std::optional<std::string> SingleItem(std::string_view line);

}  // namespace tenji
