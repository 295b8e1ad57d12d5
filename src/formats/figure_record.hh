#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "formats/pen.hh"

namespace tenji {

// A mask rectangle of a figure block: a point with x <= px <= x + width and
// y <= py <= y + height is hidden (borders included; the sums are 16-bit).
struct MaskRect {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
};

// Which dots of a dotted outline are pressed: the bits from the highest down, again and again.
using DashPattern = std::uint16_t;

// The figures of a record, each with the fields its kind stores after the pen code, in record
// order. Positions and sizes are page units; a spacing is the distance between two dots.
struct DotFigure {
  std::int16_t x = 0;
  std::int16_t y = 0;
};
struct LineFigure {
  std::int16_t spacing = 0;
  DashPattern pattern = 0;
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct EllipseFigure {
  std::int16_t spacing = 0;
  DashPattern pattern = 0;
  std::int16_t centreX = 0, centreY = 0, semiAxisX = 0, semiAxisY = 0;
};
// The axis runs from the vertex through the axis point; halfWidth is the half width of the
// opening.
struct ParabolaFigure {
  std::int16_t spacing = 0;
  DashPattern pattern = 0;
  std::int16_t vertexX = 0, vertexY = 0, axisX = 0, axisY = 0, halfWidth = 0;
};
struct TriangleFigure {
  std::int16_t spacing = 0;
  DashPattern pattern = 0;
  std::int16_t centreX = 0, centreY = 0, halfWidth = 0, halfHeight = 0;
};
struct RectangleFigure {
  std::int16_t spacing = 0;
  DashPattern pattern = 0;
  std::int16_t centreX = 0, centreY = 0, halfWidth = 0, halfHeight = 0;
};

// monostate: a record of a kind that draws nothing.
using Figure = std::variant<std::monostate, DotFigure, LineFigure, EllipseFigure, ParabolaFigure,
                            TriangleFigure, RectangleFigure>;

}  // namespace tenji
