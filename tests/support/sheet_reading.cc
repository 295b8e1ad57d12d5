#include "support/sheet_reading.hh"

#include "platform/screen/screen_layout.hh"

namespace tenji::testing {

int SheetCell(const ScreenModel& screen, int column, int line) {
  const int row = job_screen::kSheetTop + line;
  const int textColumn = job_screen::kSheetLeft + column;
  int dots = 0;
  for (int half = 0; half < 2; ++half)
    for (int quarter = 0; quarter < 4; ++quarter) {
      const int x = (textColumn - 1) * 8 + half * 4 + 1;
      const int y = (row - 1) * 16 + quarter * 4 + 1;
      if (screen.Pixel(x, y) == 0) continue;
      dots |= quarter < 3 ? 1 << (half * 3 + quarter) : 1 << (6 + half);
    }
  return dots;
}

std::string BraillePattern(int dots) {
  const int code = 0x2800 + (dots & 0xFF);
  std::string text;
  text += static_cast<char>(0xE0 | (code >> 12));
  text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (code & 0x3F));
  return text;
}

std::vector<std::string> SheetRows(const ScreenModel& screen) {
  std::vector<std::string> rows;
  for (int line = 0; line < job_screen::kSheetLines; ++line) {
    std::string row;
    for (int column = 0; column < job_screen::kSheetColumns; ++column)
      row += BraillePattern(SheetCell(screen, column, line));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tenji::testing
