#include "job/figures.hh"
#include "platform/base/int16.hh"

namespace tenji {
namespace {

// A corner as offsets from the centre: -1, 0 or +1 times the half width and half height.
struct Corner {
  int across;
  int down;
};

// Each side is its own line with its own dash walk. Its corner sums are formed just before it
// is drawn, so a corner that does not fit reports overflow after the sides before it are
// embossed.
void DrawSides(FigureContext& figures, std::int16_t spacing, DashPattern pattern, std::int16_t cx,
               std::int16_t cy, std::int16_t w, std::int16_t h, const Corner* corners,
               int sides) {
  const ErrorTrap& trap = figures.job.trap;
  auto cornerX = [&](const Corner& c) {
    return c.across == 0 ? cx : c.across < 0 ? Sub16(trap, cx, w) : Add16(trap, cx, w);
  };
  auto cornerY = [&](const Corner& c) {
    return c.down == 0 ? cy : c.down < 0 ? Sub16(trap, cy, h) : Add16(trap, cy, h);
  };
  for (int side = 0; side < sides; ++side) {
    const Corner& from = corners[side];
    const Corner& to = corners[(side + 1) % sides];
    std::int16_t x1 = cornerX(from);
    std::int16_t y1 = cornerY(from);
    std::int16_t x2 = cornerX(to);
    std::int16_t y2 = cornerY(to);
    FigureLine(figures, spacing, pattern, x1, y1, x2, y2);
  }
}

}  // namespace

void FigureTriangle(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                    std::int16_t cx, std::int16_t cy, std::int16_t halfWidth,
                    std::int16_t halfHeight) {
  if (pattern == 0 || spacing <= 0) return;
  // The apex at the top middle of the box, then down the left side, along the base, back up.
  static constexpr Corner kCorners[3] = {{0, -1}, {-1, 1}, {1, 1}};
  DrawSides(figures, spacing, pattern, cx, cy, halfWidth, halfHeight, kCorners, 3);
}

void FigureRectangle(FigureContext& figures, std::int16_t spacing, DashPattern pattern,
                     std::int16_t cx, std::int16_t cy, std::int16_t halfWidth,
                     std::int16_t halfHeight) {
  if (pattern == 0 || spacing <= 0) return;
  // Top edge right to left, left edge down, bottom edge left to right, right edge up.
  static constexpr Corner kCorners[4] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
  DrawSides(figures, spacing, pattern, cx, cy, halfWidth, halfHeight, kCorners, 4);
}

}  // namespace tenji
