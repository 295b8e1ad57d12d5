#include "job/emboss.hh"

#include <charconv>
#include <cmath>
#include <cfloat>
#include <vector>

#include "platform/base/int16.hh"
#include "platform/screen/screen_model.hh"

static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in single precision");

namespace tenji {
namespace {

struct DotOffset {
  int bit;
  float dx;
  float dy;
};
constexpr DotOffset kDots[6] = {{0, 0.0f, 0.0f},  {1, 0.0f, 6.0f}, {2, 0.0f, 12.0f},
                                {3, 6.0f, 0.0f},  {4, 6.0f, 6.0f}, {5, 6.0f, 12.0f}};

// Nearest integer, ties to even (the default rounding mode).
int RoundToPixel(float value) { return static_cast<int>(std::nearbyint(value)); }

void EmitDot(JobContext& job, const DotPlacement& placement, float y, const DotCommandText& command) {
  int colour = job.console.profile == DisplayProfile::Vga480 ? 15 : 7;
  job.console.screen.SetPixel(placement.pixelColumn, placement.pixelRow, colour);
  if (job.dotObserver) job.dotObserver(placement.squeezedX, y);
  job.plotter.WriteCommand(command.View());
}

}  // namespace

DotPlacement PlaceDot(float x, float y, int leftMargin, DisplayProfile profile) {
  DotPlacement placement;
  float a = 479.0f - x;
  a = a * static_cast<float>(32 - leftMargin);
  a = a / 32.0f;
  float squeezed = 479.0f - a;
  placement.squeezedX = squeezed;

  placement.pixelColumn = RoundToPixel(squeezed / 2.0f + 200.0f);
  float rowOffset = profile == DisplayProfile::Vga480 ? 45.0f : 15.0f;
  placement.pixelRow = RoundToPixel(y / 2.0f + rowOffset);

  float plotterX = (y * 9467.0f) / 725.0f;
  float plotterY = ((479.0f - squeezed) * 6826.0f) / 479.0f;
  placement.plotterX = static_cast<long long>(std::floor(plotterX));
  placement.plotterY = static_cast<long long>(std::floor(plotterY));
  return placement;
}

DotCommandText DotCommand(long long plotterX, long long plotterY) {
  DotCommandText text;
  char* out = text.bytes;
  char* end = text.bytes + sizeof text.bytes;
  *out++ = 'P';
  *out++ = 'A';
  out = std::to_chars(out, end, plotterX).ptr;
  *out++ = ',';
  out = std::to_chars(out, end, plotterY).ptr;
  for (char c : std::string_view(";PD;PU;")) *out++ = c;
  text.size = static_cast<std::size_t>(out - text.bytes);
  return text;
}

void EmbossDot(JobContext& job, float x, float y) {
  DotPlacement placement = PlaceDot(x, y, job.settings.leftMargin, job.console.profile);
  EmitDot(job, placement, y, DotCommand(placement.plotterX, placement.plotterY));
}

void EmbossCell(JobContext& job, std::int16_t column, std::int16_t line, BrailleCell cell) {
  std::int16_t x0 = Mul16(job.trap, column, 15);
  std::int16_t y0 = Add16(job.trap, Mul16(job.trap, line, 33), 8);
  if ((cell & 63) == 0) return;
  float originX = static_cast<float>(x0);
  float originY = static_cast<float>(y0);
  if (column < 0 || column >= CellDotCache::kColumns || line < 0 || line >= CellDotCache::kLines) {
    for (const DotOffset& dot : kDots)
      if (cell & (1u << dot.bit)) EmbossDot(job, originX + dot.dx, originY + dot.dy);
    return;
  }
  CellDotCache& cache = job.cellDots;
  if (cache.positions.empty() || cache.leftMargin != job.settings.leftMargin ||
      cache.profile != job.console.profile) {
    cache.positions.assign(CellDotCache::kColumns * CellDotCache::kLines, {});
    cache.leftMargin = job.settings.leftMargin;
    cache.profile = job.console.profile;
  }
  CellDotCache::Position& position =
      cache.positions[static_cast<std::size_t>(line * CellDotCache::kColumns + column)];
  if (!position.known) {
    for (int i = 0; i < 6; ++i) {
      float x = originX + kDots[i].dx;
      float y = originY + kDots[i].dy;
      CellDotCache::Dot& dot = position.dots[i];
      dot.placement = PlaceDot(x, y, cache.leftMargin, cache.profile);
      dot.y = y;
      dot.command = DotCommand(dot.placement.plotterX, dot.placement.plotterY);
    }
    position.known = true;
  }
  for (int i = 0; i < 6; ++i)
    if (cell & (1u << kDots[i].bit))
      EmitDot(job, position.dots[i].placement, position.dots[i].y, position.dots[i].command);
}

}  // namespace tenji
