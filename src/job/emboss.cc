#include "job/emboss.hh"

#include <bit>
#include <charconv>
#include <cmath>
#include <cfloat>
#include <vector>

#include "platform/base/int16.hh"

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

void EmitDot(JobContext& job, const DotPlacement& placement, float y,
             const DotCommandText& command) {
  if (job.dotObserver) job.dotObserver(placement.squeezedX, y);
  job.plotter.WriteCommand(command);
}

void EmbossCellDot(JobContext& job, std::int16_t column, std::int16_t line, BrailleCell cell,
                   int dot, float x, float y) {
  DotPlacement placement = PlaceDot(x, y, job.settings.leftMargin);
  if (job.preview) job.preview->CellDot(column, line, cell, dot, {x, y, placement.squeezedX});
  EmitDot(job, placement, y, DotCommand(placement.plotterX, placement.plotterY));
}

}  // namespace

DotPlacement PlaceDot(float x, float y, int leftMargin) {
  DotPlacement placement;
  float a = 479.0f - x;
  a = a * static_cast<float>(32 - leftMargin);
  a = a / 32.0f;
  float squeezed = 479.0f - a;
  placement.squeezedX = squeezed;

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
  DotPlacement placement = PlaceDot(x, y, job.settings.leftMargin);
  if (job.preview) job.preview->FigureDot({x, y, placement.squeezedX});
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
      if (cell & (1u << dot.bit))
        EmbossCellDot(job, column, line, cell, dot.bit + 1, originX + dot.dx, originY + dot.dy);
    return;
  }
  CellDotCache& cache = job.cellDots;
  if (cache.positions.empty() || cache.leftMargin != job.settings.leftMargin) {
    cache.positions.assign(CellDotCache::kColumns * CellDotCache::kLines, {});
    cache.leftMargin = job.settings.leftMargin;
  }
  CellDotCache::Position& position =
      cache.positions[static_cast<std::size_t>(line * CellDotCache::kColumns + column)];
  if (!position.known) {
    for (int i = 0; i < 6; ++i) {
      CellDotCache::Dot& dot = position.dots[i];
      dot.x = originX + kDots[i].dx;
      dot.y = originY + kDots[i].dy;
      dot.placement = PlaceDot(dot.x, dot.y, cache.leftMargin);
      dot.command = DotCommand(dot.placement.plotterX, dot.placement.plotterY);
    }
    position.known = true;
  }
  // Bit i is dot i + 1: the set bits from the lowest up are the dots in their order. With
  // nobody watching, the cell's commands go to the plotter in one call.
  if (!job.preview && !job.dotObserver) {
    const DotCommandText* commands[6];
    std::size_t count = 0;
    for (unsigned bits = cell & 63u; bits != 0; bits &= bits - 1)
      commands[count++] = &position.dots[std::countr_zero(bits)].command;
    job.plotter.WriteCommands(std::span(commands, count));
    return;
  }
  for (unsigned bits = cell & 63u; bits != 0; bits &= bits - 1) {
    const int i = std::countr_zero(bits);
    const CellDotCache::Dot& dot = position.dots[i];
    if (job.preview)
      job.preview->CellDot(column, line, cell, i + 1, {dot.x, dot.y, dot.placement.squeezedX});
    EmitDot(job, dot.placement, dot.y, dot.command);
  }
}

}  // namespace tenji
