#include "job/emboss.hh"
#include "job/figures.hh"
#include "platform/base/int16.hh"

namespace tenji {

bool InPageArea(float x, float y) { return 0.0f <= x && x <= 479.0f && 0.0f <= y && y <= 725.0f; }

bool MaskContains(const ErrorTrap& trap, const MaskRect& mask, float x, float y) {
  std::int16_t right = Add16(trap, mask.x, mask.width);
  std::int16_t bottom = Add16(trap, mask.y, mask.height);
  return static_cast<float>(mask.x) <= x && x <= static_cast<float>(right) &&
         static_cast<float>(mask.y) <= y && y <= static_cast<float>(bottom);
}

namespace {

bool Masked(const FigureContext& figures, float x, float y) {
  for (std::size_t i = figures.firstMask; i < figures.masks.size(); ++i)
    if (MaskContains(figures.job.trap, figures.masks[i], x, y)) return true;
  return false;
}

}  // namespace

void FigureDot(FigureContext& figures, float x, float y, DashPattern pattern, DashWalk& walk) {
  if (pattern == 0 || figures.aborted) return;
  if (walk == 0) {
    walk = 0x8000;
    while ((walk & pattern) == 0) walk = static_cast<DashWalk>(walk >> 1);
  }
  // The mask sums are formed only for a candidate that could be embossed at all.
  if (InPageArea(x, y) && (walk & pattern) != 0 && !Masked(figures, x, y)) {
    EmbossDot(figures.job, x, y);
    if (figures.job.plotter.WaitedForDevice() && figures.job.questions.AbortConfirmed())
      figures.aborted = true;
  }
  walk = static_cast<DashWalk>(walk >> 1);  // bit 0 is followed by 0: a new cycle
}

}  // namespace tenji
