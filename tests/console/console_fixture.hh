#pragma once

#include <string>
#include <vector>

#include "platform/screen/key_input.hh"
#include "platform/screen/screen_model.hh"
#include "platform/screen/scripted_keys.hh"
#include "platform/base/shift_jis.hh"

namespace tenji::testing {

// Scripted keys that also note, each time a widget waits, how one row of the screen looked:
// what the operator saw when pressing the key.
class WatchingKeys : public ScriptedKeys {
 public:
  std::string WaitKey(const ScreenModel& screen) override {
    if (watchedRow > 0) {
      seen.push_back(ShiftJisToUtf8(screen.RowText(watchedRow)));
      std::string foregrounds, backgrounds;
      for (int c = 1; c <= ScreenModel::kColumns; ++c) {
        foregrounds += "0123456789ABCDEF"[screen.Cell(watchedRow, c).foreground];
        backgrounds += "0123456789ABCDEF"[screen.Cell(watchedRow, c).background];
      }
      seenForegrounds.push_back(foregrounds);
      seenBackgrounds.push_back(backgrounds);
    }
    return ScriptedKeys::WaitKey(screen);
  }
  // What the operator saw of the row each time the screen was shown without a key being read.
  void Show(const ScreenModel& screen) override {
    ScriptedKeys::Show(screen);
    if (watchedRow > 0) shown.push_back(ShiftJisToUtf8(screen.RowText(watchedRow)));
  }
  std::vector<std::string> shown;
  int watchedRow = 0;
  std::vector<std::string> seen;
  // One hex digit a column, the whole row.
  std::vector<std::string> seenForegrounds;
  std::vector<std::string> seenBackgrounds;
};

// Keys written in UTF-8 in a test arrive as the Shift-JIS bytes a terminal delivers.
inline void TypeInto(ScriptedKeys& keys, const std::vector<std::string>& script) {
  keys.waitKeys.clear();
  for (const std::string& key : script) {
    bool ascii = true;
    for (char c : key) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    keys.waitKeys.push_back(ascii ? key : ToShiftJis(key));
  }
}

struct ConsoleFixture {
  explicit ConsoleFixture(DisplayProfile profile = DisplayProfile::Vga480)
      : screen(profile), console{screen, keys, profile} {}

  void Type(const std::vector<std::string>& script) { TypeInto(keys, script); }
  // A row as readable text, trailing blanks removed.
  std::string Row(int row) const { return ShiftJisToUtf8(screen.RowText(row)); }
  // The foreground (or background) colour of each cell from column `from`, one hex digit a cell.
  std::string Foregrounds(int row, int from, int count) const {
    return Colours(row, from, count, false);
  }
  std::string Backgrounds(int row, int from, int count) const {
    return Colours(row, from, count, true);
  }
  std::string Colours(int row, int from, int count, bool background) const {
    std::string digits;
    for (int c = from; c < from + count; ++c) {
      const ScreenCell& cell = screen.Cell(row, c);
      digits += "0123456789ABCDEF"[background ? cell.background : cell.foreground];
    }
    return digits;
  }
  std::pair<int, int> Cursor() const { return {screen.CursorRow(), screen.CursorColumn()}; }

  ScreenModel screen;
  WatchingKeys keys;
  Console console;
};

inline std::string Sjis(std::string_view utf8) { return ToShiftJis(utf8); }

}  // namespace tenji::testing
