#include "app/dialogue/screen_preview.hh"

#include "job/dot_placement.hh"
#include "platform/base/shift_jis.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

void WriteStatus(ScreenModel& screen, const JobSettings& settings, int copy, int page) {
  static const std::string kFileLabel = ToShiftJis("ファイル名=");
  static const std::string kCopyLabel = ToShiftJis("部数=");
  static const std::string kPageLabel = ToShiftJis("ページ=");
  screen.MoveCursor(1, 1);
  screen.Write(kFileLabel);
  screen.Write(settings.DocumentPath(), true);
  screen.Write(kCopyLabel);
  screen.WriteNumber(copy, true);
  screen.LineEnd();
  screen.Write(kPageLabel);
  screen.WriteNumber(page, true);
  screen.LineEnd();
}

void DrawSheet(ScreenModel& screen, DisplayProfile profile) {
  if (profile == DisplayProfile::Vga480)
    screen.FillRect(200, 45, 440, 428, 7);
  else
    screen.FillRect(200, 15, 440, 378, 8);
}

}  // namespace

void ScreenPreview::PageBegins(const JobSettings& settings, int copy, int page, bool) {
  ScreenModel& screen = console_.screen;
  screen.ClearScreen();
  WriteStatus(screen, settings, copy, page);
  // The plotter text of "SCRN:" starts on a line of its own below the status.
  if (IsScreenDevice(settings.deviceText)) screen.LineEnd();
  DrawSheet(screen, console_.profile);
}

void ScreenPreview::CellDot(std::int16_t, std::int16_t, std::uint8_t, int, const EmbossedDot& at) {
  Light(at);
}

void ScreenPreview::FigureDot(const EmbossedDot& at) { Light(at); }

void ScreenPreview::Light(const EmbossedDot& at) {
  const DisplayProfile profile = console_.profile;
  PreviewPixel pixel = PreviewPixelOf(at.squeezedX, at.y, profile);
  console_.screen.SetPixel(pixel.column, pixel.row, profile == DisplayProfile::Vga480 ? 15 : 7);
}

}  // namespace tenji
