#include "console/choice_menu.hh"

#include "console/highlight.hh"
#include "console/key_code.hh"
#include "console/nth_word.hh"
#include "platform/base/ascii_case.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

// Draws every word, highlighting each one that begins with value; the last of them becomes
// the selection. Returns the number of words.
int DrawMenu(Console& console, std::string_view list, const std::string& value, int row,
             int column, int& selection) {
  ScreenModel& screen = console.screen;
  screen.MoveCursor(row, column);
  int count = 0;
  for (int i = 1;; ++i) {
    std::string word = NthWord(list, i);
    if (word.compare(0, value.size(), value) == 0) {
      SetHighlight(console, HighlightState::Selected);
      selection = i;
    } else {
      SetHighlight(console, HighlightState::Dim);
    }
    screen.Write(word);
    SetHighlight(console, HighlightState::Dim);
    screen.Write(" ");
    count = i;
    if (NthWord(list, i + 1).empty()) break;
  }
  return count;
}

}  // namespace

std::string ChoiceMenu(Console& console, std::string_view list, std::string& value) {
  ScreenModel& screen = console.screen;
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  const int listWidth = static_cast<int>(list.size());

  if (value.empty() || list.find(value) == std::string_view::npos) value = NthWord(list, 1);
  int selection = 0;

  for (;;) {
    int count = DrawMenu(console, list, value, row, column, selection);
    SetHighlight(console, HighlightState::Normal);
    ClassifiedKey key = NextKey(console);

    bool choose = false;
    if (key.printable) {
      std::string wanted = AsciiUpper(key.text);
      for (int j = 1; j <= count; ++j) {
        if (NthWord(list, j).find(wanted) != std::string::npos) {
          selection = j;
          choose = true;
          break;
        }
      }
    } else {
      switch (key.code) {
        case keys::kEnter.code:
          choose = true;
          break;
        case keys::kEsc.code:
          screen.MoveCursor(row, column);
          screen.WriteBlanks(listWidth);
          screen.LineEnd();
          return {};
        case keys::kRight.code:
          if (selection < count) ++selection;
          break;
        case keys::kLeft.code:
          if (selection > 1) --selection;
          break;
        default:
          break;
      }
    }

    if (choose) {
      std::string word = NthWord(list, selection);
      screen.MoveCursor(row, column);
      screen.WriteBlanks(listWidth);
      screen.MoveCursor(row, column);
      screen.Write(word, true);
      return word;
    }
    value = NthWord(list, selection);
  }
}

}  // namespace tenji
