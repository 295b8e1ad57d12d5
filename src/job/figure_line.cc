#include "job/figure_chord_step.hh"
#include "job/figures.hh"
#include "job/single_precision.hh"
#include "platform/base/int16.hh"

namespace tenji {

void FigureLine(FigureContext& figures, std::int16_t spacing, DashPattern pattern, std::int16_t x1,
                std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  // A spacing of 0 would never leave the start point.
  if (pattern == 0 || spacing <= 0) return;
  const ErrorTrap& trap = figures.job.trap;
  std::int16_t ex = Sub16(trap, x2, x1);
  std::int16_t ey = Sub16(trap, y2, y1);
  float fx = static_cast<float>(ex);
  float fy = static_cast<float>(ey);
  float length = SingleSqrt(fx * fx + fy * fy);
  float dx = DivideOrRaise(trap, static_cast<float>(std::int32_t{ex} * spacing), length);
  float dy = DivideOrRaise(trap, static_cast<float>(std::int32_t{ey} * spacing), length);
  float x = static_cast<float>(x1);
  float y = static_cast<float>(y1);
  float step = static_cast<float>(spacing);
  DashWalk walk = 0;
  // Positions accumulate by addition, the way the dots have always been spaced.
  for (float t = 0.0f; t <= length; t = t + step) {
    FigureDot(figures, x, y, pattern, walk);
    x = x + dx;
    y = y + dy;
  }
}

}  // namespace tenji
