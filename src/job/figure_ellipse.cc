#include <cmath>

#include "job/figure_chord_step.hh"
#include "job/figures.hh"
#include "job/single_precision.hh"
#include "platform/base/error_numbers.hh"

namespace tenji {
namespace {

struct Point {
  float x;
  float y;
};

float Chord(Point from, Point to) {
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  return SingleSqrt(dx * dx + dy * dy);
}

}  // namespace

void FigureEllipse(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                   std::int16_t cx, std::int16_t cy, std::int16_t rx, std::int16_t ry) {
  if (pattern == 0 || spacing < 0) return;
  // A spacing of 0 still places the first dot: the division by it comes in the chord window
  // of the first step.
  const ErrorTrap& trap = figures.job.trap;
  float radiusX = static_cast<float>(rx);
  float radiusY = static_cast<float>(ry);
  // A negative ry turns the angle step upward, and the stop angle would never be reached.
  if (ry < 0) {
    radiusX = std::fabs(radiusX);
    radiusY = std::fabs(radiusY);
  }
  const float centreX = static_cast<float>(cx);
  const float centreY = static_cast<float>(cy);
  const float gap = static_cast<float>(spacing);
  auto at = [&](float angle) {
    return Point{SingleCos(angle) * radiusX + centreX, SingleSin(angle) * radiusY + centreY};
  };

  // From the point lowest on the page, one full turn towards the right side first.
  float angle = kHalfPi;
  float angleStep = DivideOrRaise(trap, gap, radiusY);
  DashWalk walk = 0;
  Point previous = at(angle);
  FigureDot(figures, previous.x, previous.y, pattern, walk);
  for (;;) {
    Point next{};
    auto tryStep = [&](float step) {
      next = at(angle - step);
      return Chord(previous, next);
    };
    // No chord of a small ellipse reaches the spacing: the step stops at half a turn, and the
    // trial point of the last scaled step is taken as it is.
    auto capStep = [](float& step) {
      if (step < kPi) return false;
      step = kPi;
      return true;
    };
    if (FindChordStep(trap, gap, angleStep, tryStep, capStep) == ChordStep::Abandoned) return;
    angle = angle - angleStep;
    if (angle <= kMinusThreeHalvesPi) return;
    FigureDot(figures, next.x, next.y, pattern, walk);
    previous = next;
  }
}

}  // namespace tenji
