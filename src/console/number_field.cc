#include "console/number_field.hh"

#include <string>

#include "console/key_code.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

constexpr int kWidth = 3;
constexpr int kLargest = 999;

// The value of the last three characters: leading blanks skipped, digits read up to the first
// other character; no digits at all read as 0.
int FieldValue(const std::string& text) {
  std::size_t start = text.size() > kWidth ? text.size() - kWidth : 0;
  std::size_t i = start;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
  return value;
}

std::string Normalise(const std::string& text) {
  std::string digits = std::to_string(FieldValue(text));
  return std::string(kWidth - digits.size(), ' ') + digits;
}

}  // namespace

int NumberField(Console& console, std::string_view prompt, int initial) {
  ScreenModel& screen = console.screen;
  screen.Write(prompt);
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  std::string field = std::to_string(initial);
  bool fresh = true;

  for (;;) {
    screen.MoveCursor(row, column);
    field = Normalise(field);
    screen.Write(field);
    screen.Write("_", true);

    ClassifiedKey key = NextKey(console);

    screen.MoveCursor(row, column);
    screen.Write(field);
    screen.Write(" ", true);

    if (key.printable) {
      char digit = key.text.front();
      if (key.text.size() == 1 && digit >= '0' && digit <= '9') {
        if (fresh) field.clear();
        field += digit;
        fresh = false;
      }
      continue;
    }
    int value = FieldValue(field);
    switch (key.code) {
      case keys::kEnter.code:
        return value;
      case keys::kEsc.code:
        return -1;
      case keys::kBackSpace.code:
      case keys::kLeft.code:
      case keys::kDelete.code:
        field.pop_back();
        break;
      case keys::kUp.code:
      case keys::kRight.code:
        fresh = true;
        if (value < kLargest) field = std::to_string(value + 1);
        break;
      case keys::kDown.code:
        fresh = true;
        if (value > initial) field = std::to_string(value - 1);
        break;
      default:
        break;
    }
  }
}

}  // namespace tenji
