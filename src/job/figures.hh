#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "job/job_context.hh"

namespace tenji {

// A mask rectangle of a figure block: a point with x <= px <= x + width and
// y <= py <= y + height is hidden (borders included; the sums are 16-bit).
struct MaskRect {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
};

// What the figures of one block are drawn with: the job, the block's mask rectangles in record
// order, and the index (0-based) of the first rectangle that still applies to the figure being
// drawn.
struct FigureContext {
  JobContext& job;
  const std::vector<MaskRect>& masks;
  std::size_t firstMask = 0;
};

// The dash walk: the bit of the pattern that decides the next candidate dot, 0 = a new cycle.
using DashWalk = std::uint16_t;
using DashPattern = std::uint16_t;

// Decides about one candidate dot and advances the walk.
void FigureDot(FigureContext& figures, float x, float y, DashPattern pattern, DashWalk& walk);

void FigureLine(FigureContext& figures, std::int16_t spacing, DashPattern pattern, std::int16_t x1,
                std::int16_t y1, std::int16_t x2, std::int16_t y2);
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

}  // namespace tenji
