#include "console/line_input.hh"

#include <vector>

#include "platform/screen/screen_model.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

const std::string& AskAgainText() {
  static const std::string text = ToShiftJis("再入力してください");
  return text;
}

// The typed line stays on the row it starts on, as far as column 80.
constexpr std::size_t kMaximumLine = 255;

bool IsBlank(char c) { return c == ' '; }

// Edits one line in place behind the cursor until Enter.
std::string EditLine(Console& console) {
  ScreenModel& screen = console.screen;
  if (screen.Place().wrapPending) screen.LineEnd();
  const int row = screen.CursorRow();
  const int startColumn = screen.CursorColumn();
  std::string line;
  std::vector<std::size_t> characterWidths;  // a double-byte key is one character of two bytes
  for (;;) {
    std::string key = console.keys.WaitKey(screen);
    if (key.empty()) continue;
    auto first = static_cast<unsigned char>(key.front());
    if (first == 13 || first == 10) {
      screen.LineEnd();
      return line;
    }
    if (first == 8 || first == 127) {
      if (characterWidths.empty()) continue;
      std::size_t width = characterWidths.back();
      characterWidths.pop_back();
      line.resize(line.size() - width);
      int column = startColumn + static_cast<int>(line.size());
      screen.MoveCursor(row, column);
      screen.WriteBlanks(static_cast<int>(width));
      screen.MoveCursor(row, column);
      continue;
    }
    // Esc, Tab, cursor keys and other control keys do nothing here.
    if (first < 32 || first == 127) continue;
    int endColumn = startColumn + static_cast<int>(line.size() + key.size()) - 1;
    if (endColumn > ScreenModel::kColumns || line.size() + key.size() > kMaximumLine) continue;
    line += key;
    characterWidths.push_back(key.size());
    screen.Write(key);
  }
}

}  // namespace

std::optional<std::string> SingleItem(std::string_view line) {
  std::size_t position = 0;
  while (position < line.size() && IsBlank(line[position])) ++position;
  std::string item;
  if (position < line.size() && line[position] == '"') {
    std::size_t closing = line.find('"', position + 1);
    if (closing == std::string_view::npos) return std::string(line.substr(position + 1));
    item = std::string(line.substr(position + 1, closing - position - 1));
    position = closing + 1;
    while (position < line.size() && IsBlank(line[position])) ++position;
    if (position < line.size()) return std::nullopt;
    return item;
  }
  std::size_t comma = line.find(',', position);
  if (comma != std::string_view::npos) return std::nullopt;
  item = std::string(line.substr(position));
  while (!item.empty() && IsBlank(item.back())) item.pop_back();
  return item;
}

std::string ReadLine(Console& console, std::string_view prompt) {
  ScreenModel& screen = console.screen;
  for (;;) {
    screen.Write(prompt);
    screen.Write("? ");
    std::optional<std::string> item = SingleItem(EditLine(console));
    if (item) return *item;
    screen.Write(AskAgainText(), true);
  }
}

}  // namespace tenji
