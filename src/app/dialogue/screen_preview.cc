#include "app/dialogue/screen_preview.hh"

#include <cmath>

#include "job/dot_placement.hh"
#include "platform/base/shift_jis.hh"
#include "platform/base/text_fit.hh"
#include "platform/screen/screen_layout.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

namespace js = job_screen;

// The terminal shows the graphics behind a text cell as one braille character, a dot for each
// 4x4 quarter of the cell's left and right halves; the sheet draws into those quarters.
constexpr int kCellPixelsAcross = 8;
constexpr int kCellPixelsDown = 16;
constexpr int kQuarter = 4;
constexpr int kDotColour = 15;
constexpr int kFrameColour = 7;

void LightQuarter(ScreenModel& screen, int row, int column, int half, int quarter, int colour) {
  screen.SetPixel((column - 1) * kCellPixelsAcross + half * kQuarter + 1,
                  (row - 1) * kCellPixelsDown + quarter * kQuarter + 1, colour);
}

void WriteStatus(ScreenModel& screen, const JobSettings& settings, int copy, int page) {
  static const std::string kFileLabel = ToShiftJis("ファイル名=");
  static const std::string kCopyLabel = ToShiftJis("部数=");
  static const std::string kPageLabel = ToShiftJis("ページ=");
  screen.MoveCursor(1, 1);
  screen.Write(kFileLabel);
  const int room = js::kTextRight - static_cast<int>(kFileLabel.size());
  screen.Write(FitByItsEnd(settings.DocumentPath(), room), true);
  screen.Write(kCopyLabel);
  screen.WriteNumber(copy, true);
  screen.LineEnd();
  screen.Write(kPageLabel);
  screen.WriteNumber(page, true);
  screen.LineEnd();
}

// A dotted frame above, below and left of the sheet; its right edge is the screen's.
void DrawFrame(ScreenModel& screen) {
  for (int column = js::kFrameColumn; column <= ScreenModel::kColumns; ++column) {
    const int firstHalf = column == js::kFrameColumn ? 1 : 0;
    for (int half = firstHalf; half < 2; ++half) {
      LightQuarter(screen, js::kFrameTop, column, half, 3, kFrameColour);
      LightQuarter(screen, js::kFrameBottom, column, half, 0, kFrameColour);
    }
  }
  for (int row = js::kSheetTop; row < js::kFrameBottom; ++row)
    for (int quarter = 0; quarter < 4; ++quarter)
      LightQuarter(screen, row, js::kFrameColumn, 1, quarter, kFrameColour);
}

}  // namespace

std::optional<PreviewDot> NearestPreviewDot(float x, float y) {
  // Across, a cell's dots stand 0 and 6 units from its origin, the cells 15 apart; down, 0, 6
  // and 12 units, the lines 33 apart from y 8. A place goes to the nearer dot of the two it
  // lies between.
  const double across = std::floor(static_cast<double>(x) / 15.0);
  const double intoCell = static_cast<double>(x) - across * 15.0;
  int column = static_cast<int>(across);
  int half = 0;
  if (intoCell > 10.5)
    ++column;
  else if (intoCell > 3.0)
    half = 1;
  const double down = std::floor((static_cast<double>(y) - 8.0) / 33.0);
  const double intoLine = static_cast<double>(y) - 8.0 - down * 33.0;
  int line = static_cast<int>(down);
  int row = 0;
  if (intoLine > 22.5)
    ++line;
  else if (intoLine > 9.0)
    row = 2;
  else if (intoLine > 3.0)
    row = 1;
  if (column < 0 || column >= js::kSheetColumns || line < 0 || line >= js::kSheetLines)
    return std::nullopt;
  return PreviewDot{column, line, half * 3 + row + 1};
}

void ScreenPreview::PageBegins(const JobSettings& settings, int copy, int page, bool) {
  ScreenModel& screen = console_.screen;
  screen.ClearScreen();
  screen.SetTextRight(js::kTextRight);
  WriteStatus(screen, settings, copy, page);
  // The plotter text of "SCRN:" starts on a line of its own below the status and the question
  // row, and scrolls there, never over them.
  if (IsScreenDevice(settings.deviceText)) {
    screen.LineEnd();
    screen.SetTextRegion(js::kPlotterTextTop, screen.Rows());
  } else {
    screen.ResetTextRegion();
  }
  DrawFrame(screen);
}

void ScreenPreview::CellDot(std::int16_t column, std::int16_t line, std::uint8_t, int dot,
                            const EmbossedDot&) {
  if (column < 0 || column >= js::kSheetColumns || line < 0 || line >= js::kSheetLines) return;
  Light(PreviewDot{column, line, dot});
}

void ScreenPreview::FigureDot(const EmbossedDot& at) {
  if (std::optional<PreviewDot> dot = NearestPreviewDot(at.x, at.y)) Light(*dot);
}

void ScreenPreview::Light(const PreviewDot& dot) {
  const int half = dot.dot > 3 ? 1 : 0;
  LightQuarter(console_.screen, js::kSheetTop + dot.line, js::kSheetLeft + dot.column, half,
               (dot.dot - 1) % 3, kDotColour);
}

}  // namespace tenji
