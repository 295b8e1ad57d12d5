#include "formats/figure_block.hh"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "formats/figure_record.hh"

namespace tenji {
namespace {

enum FigureKind : std::int16_t {
  kMaskKind = 0,
  kDotKind = 1,
  kLineKind = 2,
  kEllipseKind = 3,
  kParabolaKind = 4,
  kTriangleKind = 5,
  kRectangleKind = 6,
};

// A slot of a huge block in a huge file may lie beyond what a position can name; it reads as
// the bytes past the end of the file do.
std::uint32_t ClampedPosition(std::uint64_t position) {
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(position, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t SlotPosition(std::uint32_t firstSlot, std::int32_t slot) {
  return ClampedPosition(firstSlot + std::uint64_t{kFigureRecordSize} * static_cast<std::uint32_t>(slot - 1));
}

std::optional<Pen> PenOfCode(std::int16_t penCode) {
  switch (penCode) {
    case 1: return Pen::Small;
    case 2: return Pen::Standard;
    case 3: return Pen::Large;
    default: return std::nullopt;
  }
}

DashPattern PatternOf(std::int16_t field) { return static_cast<DashPattern>(field); }

// Reads exactly the fields the kind has, in record order: every figure slot has offsets 4 to
// 10, lines, ellipses, triangles and rectangles add 12 and 14, parabolas 12 to 16. A kind
// without a figure reads offsets 4 to 10 and draws nothing.
Figure ReadFigure(DocumentChannel& document, std::int16_t kind) {
  auto next = [&] { return document.ReadInt16(); };
  switch (kind) {
    case kDotKind: {
      DotFigure dot;
      dot.x = next();
      dot.y = next();
      next();  // offsets 8 and 10 are read and mean nothing for a dot
      next();
      return dot;
    }
    case kLineKind: {
      LineFigure line;
      line.spacing = next();
      line.pattern = PatternOf(next());
      line.x1 = next();
      line.y1 = next();
      line.x2 = next();
      line.y2 = next();
      return line;
    }
    case kEllipseKind: {
      EllipseFigure ellipse;
      ellipse.spacing = next();
      ellipse.pattern = PatternOf(next());
      ellipse.centreX = next();
      ellipse.centreY = next();
      ellipse.semiAxisX = next();
      ellipse.semiAxisY = next();
      return ellipse;
    }
    case kParabolaKind: {
      ParabolaFigure parabola;
      parabola.spacing = next();
      parabola.pattern = PatternOf(next());
      parabola.vertexX = next();
      parabola.vertexY = next();
      parabola.axisX = next();
      parabola.axisY = next();
      parabola.halfWidth = next();
      return parabola;
    }
    case kTriangleKind:
    case kRectangleKind: {
      std::int16_t spacing = next();
      DashPattern pattern = PatternOf(next());
      std::int16_t centreX = next();
      std::int16_t centreY = next();
      std::int16_t halfWidth = next();
      std::int16_t halfHeight = next();
      if (kind == kTriangleKind)
        return TriangleFigure{spacing, pattern, centreX, centreY, halfWidth, halfHeight};
      return RectangleFigure{spacing, pattern, centreX, centreY, halfWidth, halfHeight};
    }
    default:
      for (int field = 0; field < 4; ++field) next();
      return std::monostate{};
  }
}

}  // namespace

FigureBlockOutcome ReadFigureBlock(PageReading& reading) {
  DocumentChannel& document = reading.document;
  PageSink& sink = reading.sink;
  const std::int16_t count = document.ReadInt16();
  const std::uint32_t firstSlot = document.Position();
  if (count < 0) return {false, true};

  // Every mask rectangle of the block is known before the first figure is drawn, so a figure
  // can be hidden by the rectangles that follow it.
  std::vector<MaskRect> masks;
  for (std::int32_t slot = 1; slot < count; ++slot) {
    if (document.ReadInt16At(SlotPosition(firstSlot, slot)) != kMaskKind) continue;
    MaskRect mask;
    mask.x = document.ReadInt16();
    mask.y = document.ReadInt16();
    mask.width = document.ReadInt16();
    mask.height = document.ReadInt16();
    masks.push_back(mask);
  }

  std::size_t firstMask = 0;
  for (std::int32_t slot = 1; slot < count; ++slot) {
    const std::int16_t kind = document.ReadInt16At(SlotPosition(firstSlot, slot));
    if (kind == kMaskKind) {
      // This rectangle and those before it no longer apply to the figures that follow.
      ++firstMask;
    } else {
      const std::optional<Pen> pen = PenOfCode(document.ReadInt16());
      const Figure figure = ReadFigure(document, kind);
      if (pen) sink.SelectPen(*pen);
      if (sink.DrawFigure(figure, masks, firstMask)) return {true, false};
      sink.EndLine();
    }
    if (sink.AbortConfirmed()) return {true, false};
  }

  document.Seek(ClampedPosition(firstSlot + std::uint64_t{kFigureRecordSize} *
                                                static_cast<std::uint32_t>(count)));
  return {false, false};
}

}  // namespace tenji
