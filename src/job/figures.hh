#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/figure_record.hh"
#include "job/job_context.hh"
#include "platform/base/error_trap.hh"

namespace tenji {

// What the figures of one block are drawn with: the job, the block's mask rectangles in record
// order, and the index (0-based) of the first rectangle that still applies to the figure being
// drawn.
struct FigureContext {
  JobContext& job;
  const std::vector<MaskRect>& masks;
  std::size_t firstMask = 0;
  // The operator confirmed an abort while a figure was drawn on a slow device: no further dot
  // is embossed, and the block ends after this figure.
  bool aborted = false;
};

// The dash walk: the bit of the pattern that decides the next candidate dot, 0 = a new cycle.
using DashWalk = std::uint16_t;

// The sheet: 0 <= x <= 479 and 0 <= y <= 725, both limits included.
bool InPageArea(float x, float y);

// Whether the rectangle hides (x, y). The right and bottom edges are 16-bit sums formed here, at
// the moment the rectangle is tested, so a rectangle whose edge does not fit reports overflow
// (error 6) only when a dot actually comes to be tested against it.
bool MaskContains(const ErrorTrap& trap, const MaskRect& mask, float x, float y);

// Curves are stepped so that the chord to the next dot, divided by the spacing, lies strictly
// between these two bounds, 0.99 and 1.01 in single precision.
inline constexpr float kChordWindowLower = std::bit_cast<float>(std::uint32_t{0x3F7D70A4});
inline constexpr float kChordWindowUpper = std::bit_cast<float>(std::uint32_t{0x3F8147AE});
// The parabola's first trial step along its cross axis.
inline constexpr float kFirstParabolaStep = std::bit_cast<float>(std::uint32_t{0x40800000});

// Where the chord grows faster than the step (the tight ends of flat ellipses, narrow
// parabolas), scaling the step by spacing / chord cycles for ever. After this many scalings of
// one step the step is found by halving between the longest trial that fell short and the
// shortest that overshot; after this many halvings without a hit the figure ends there.
inline constexpr int kChordScalingLimit = 1000;
inline constexpr int kChordHalvingLimit = 100;

// Decides about one candidate dot and advances the walk. A pattern of 0 has no bit to start a
// cycle from: no dot, and the walk is left as it is. When embossing the dot had to wait for a
// slow device, the abort question is asked as between two records, so that a big figure on a serial
// embosser does not keep the abort question away for many seconds.
void FigureDot(FigureContext& figures, float x, float y, DashPattern pattern, DashWalk& walk);

// The figures below skip themselves, without dot or error, when the pattern is 0. A line,
// triangle or rectangle with a spacing of 0 or less is skipped too; an ellipse or parabola with a
// negative spacing is skipped and one with spacing 0 reports division by zero (error 11) before
// any dot. Degenerate geometry reports division by zero (11) and 16-bit sums and differences
// that do not fit report overflow (6), through the job's trap; dots already embossed stay.

void FigureLine(FigureContext& figures, std::int16_t spacing, DashPattern pattern, std::int16_t x1,
                std::int16_t y1, std::int16_t x2, std::int16_t y2);
// A negative ry is drawn with the magnitudes of rx and ry (the outline would otherwise turn the
// wrong way and never end).
void FigureEllipse(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                   std::int16_t cx, std::int16_t cy, std::int16_t rx, std::int16_t ry);
void FigureParabola(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                    std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                    std::int16_t halfWidth);
void FigureTriangle(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                    std::int16_t cx, std::int16_t cy, std::int16_t halfWidth,
                    std::int16_t halfHeight);
void FigureRectangle(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                     std::int16_t cx, std::int16_t cy, std::int16_t halfWidth,
                     std::int16_t halfHeight);

// A figure of a record, drawn by the operation of its kind; a record without a figure draws
// nothing.
void DrawFigure(FigureContext& figures, const Figure& figure);

}  // namespace tenji
