#pragma once

#include "job/figures.hh"
#include "platform/base/error_numbers.hh"
#include "platform/base/error_trap.hh"

namespace tenji {

// Single-precision division of the figure geometry; a zero divisor is the division-by-zero
// error, never an infinity that would send dots nowhere.
inline float DivideOrRaise(const ErrorTrap& trap, float dividend, float divisor) {
  if (divisor == 0.0f) RaiseUnrecoverable(trap, kErrorDivisionByZero);
  return dividend / divisor;
}

enum class ChordStep {
  Met,        // the chord of the last trial lies in the window
  Capped,     // the scaled step reached the curve's largest step; the last trial point stands
  Abandoned,  // neither scaling nor halving met the window: the figure ends here
};

// Finds the next step of a curve so that the chord to its trial point, divided by the spacing,
// lies inside the window. `step` comes in as the first trial (the step accepted last time) and
// leaves as the accepted one. `tryStep(step)` computes the trial point of a step, keeps it for
// the caller and returns the chord to it. `capStep(step)` may clamp a freshly scaled step and
// answers whether the clamped step is accepted without a new trial.
//
// A miss scales the step by spacing / chord. Where that cycles, after kChordScalingLimit
// scalings of the same step the step is bisected between the longest trial that fell short and
// the shortest that overshot, at most kChordHalvingLimit times.
template <class TryStep, class CapStep>
ChordStep FindChordStep(const ErrorTrap& trap, float spacing, float& step, TryStep&& tryStep,
                        CapStep&& capStep) {
  int scalings = 0;
  int halvings = 0;
  bool haveShort = false;
  bool haveLong = false;
  float longestShort = 0.0f;
  float shortestLong = 0.0f;
  for (;;) {
    float chord = tryStep(step);
    float ratio = DivideOrRaise(trap, chord, spacing);
    if (kChordWindowLower < ratio && ratio < kChordWindowUpper) return ChordStep::Met;
    if (ratio <= kChordWindowLower && (!haveShort || step > longestShort)) {
      longestShort = step;
      haveShort = true;
    }
    if (ratio >= kChordWindowUpper && (!haveLong || step < shortestLong)) {
      shortestLong = step;
      haveLong = true;
    }
    if (scalings < kChordScalingLimit) {
      step = DivideOrRaise(trap, spacing * step, chord);
      ++scalings;
      if (capStep(step)) return ChordStep::Capped;
      continue;
    }
    if (!haveShort || !haveLong || halvings == kChordHalvingLimit) return ChordStep::Abandoned;
    step = (longestShort + shortestLong) / 2.0f;
    ++halvings;
  }
}

}  // namespace tenji
