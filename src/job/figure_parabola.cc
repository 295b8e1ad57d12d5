#include "job/figure_chord_step.hh"
#include "job/figures.hh"
#include "job/single_precision.hh"
#include "platform/base/error_numbers.hh"
#include "platform/base/int16.hh"

namespace tenji {

// In its own frame the curve is v = k * u * u: u across the axis, v along it from the vertex.
// Each sample is turned into the page by its angle and its distance from the vertex, and the
// distance is rounded to a whole number first, as the figures have always been placed.
void FigureParabola(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                    std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                    std::int16_t halfWidth) {
  if (pattern == 0 || spacing < 0) return;
  const ErrorTrap& trap = figures.job.trap;
  if (spacing == 0) RaiseUnrecoverable(trap, kErrorDivisionByZero);

  float axisAngle;
  if (x2 == x1) {
    axisAngle = y2 > y1 ? kHalfPi : kMinusHalfPi;
  } else {
    float rise = static_cast<float>(Sub16(trap, y2, y1));
    float run = static_cast<float>(Sub16(trap, x2, x1));
    axisAngle = SingleAtan(DivideOrRaise(trap, rise, run));
    if (x2 < x1) axisAngle = axisAngle + kPi;
  }
  float ax = static_cast<float>(Sub16(trap, x2, x1));
  float ay = static_cast<float>(Sub16(trap, y2, y1));
  float depth = SingleSqrt(ax * ax + ay * ay);
  // Squared in single precision: a 16-bit square would overflow beyond a half width of 181.
  float half = static_cast<float>(halfWidth);
  float k = DivideOrRaise(trap, depth, half * half);

  const float gap = static_cast<float>(spacing);
  const float vertexX = static_cast<float>(x1);
  const float vertexY = static_cast<float>(y1);
  float u = -half;
  float step = kFirstParabolaStep;
  DashWalk walk = 0;
  for (;;) {
    float v = (u * u) * k;
    auto tryStep = [&](float trial) {
      float nextU = u + trial;
      float nextV = (nextU * nextU) * k;
      float dv = nextV - v;
      float du = nextU - u;
      return SingleSqrt(dv * dv + du * du);
    };
    auto noCap = [](float&) { return false; };
    if (FindChordStep(trap, gap, step, tryStep, noCap) == ChordStep::Abandoned) return;

    float x = vertexX;
    float y = vertexY;
    if (u != 0.0f) {
      float direction = axisAngle + SingleAtan(DivideOrRaise(trap, u, v));
      float distance = SingleRoundToWhole(SingleSqrt(v * v + u * u));
      x = SingleCos(direction) * distance + vertexX;
      y = SingleSin(direction) * distance + vertexY;
    }
    FigureDot(figures, x, y, pattern, walk);
    u = u + step;
    if (u > half) return;
  }
}

}  // namespace tenji
