#include "formats/figure_block.hh"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "console/abort_poll.hh"
#include "job/figures.hh"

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

std::string_view PenCommandOfCode(std::int16_t penCode) {
  switch (penCode) {
    case 1: return "SP2;";
    case 2: return "SP1;";
    case 3: return "SP3;";
    default: return {};
  }
}

// The fields of a figure record after the kind, as they stand at offsets 2 to 16.
struct FigureFields {
  std::int16_t pen = 0;
  std::int16_t f4 = 0, f6 = 0, f8 = 0, f10 = 0, f12 = 0, f14 = 0, f16 = 0;
};

// Reads exactly the fields the kind has: every figure slot has offsets 2 to 10, lines,
// ellipses, triangles and rectangles add 12 and 14, parabolas 12 to 16.
FigureFields ReadFigureFields(DocumentChannel& document, std::int16_t kind) {
  FigureFields fields;
  fields.pen = document.ReadInt16();
  fields.f4 = document.ReadInt16();
  fields.f6 = document.ReadInt16();
  fields.f8 = document.ReadInt16();
  fields.f10 = document.ReadInt16();
  if (kind >= kLineKind && kind <= kRectangleKind) {
    fields.f12 = document.ReadInt16();
    fields.f14 = document.ReadInt16();
  }
  if (kind == kParabolaKind) fields.f16 = document.ReadInt16();
  return fields;
}

void DrawFigure(FigureContext& figures, std::int16_t kind, const FigureFields& f) {
  const auto pattern = static_cast<DashPattern>(f.f6);
  switch (kind) {
    case kDotKind: {
      // A single dot answers only to the page area and the masks.
      DashWalk walk = 1;
      FigureDot(figures, static_cast<float>(f.f4), static_cast<float>(f.f6), 1, walk);
      break;
    }
    case kLineKind: FigureLine(figures, f.f4, pattern, f.f8, f.f10, f.f12, f.f14); break;
    case kEllipseKind: FigureEllipse(figures, f.f4, pattern, f.f8, f.f10, f.f12, f.f14); break;
    case kParabolaKind:
      FigureParabola(figures, f.f4, pattern, f.f8, f.f10, f.f12, f.f14, f.f16);
      break;
    case kTriangleKind: FigureTriangle(figures, f.f4, pattern, f.f8, f.f10, f.f12, f.f14); break;
    case kRectangleKind:
      FigureRectangle(figures, f.f4, pattern, f.f8, f.f10, f.f12, f.f14);
      break;
    default: break;  // an unknown kind draws nothing
  }
}

}  // namespace

FigureBlockOutcome ReadFigureBlock(JobContext& job) {
  DocumentChannel& document = job.document;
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

  FigureContext figures{job, masks, 0};
  for (std::int32_t slot = 1; slot < count; ++slot) {
    const std::int16_t kind = document.ReadInt16At(SlotPosition(firstSlot, slot));
    if (kind == kMaskKind) {
      // This rectangle and those before it no longer apply to the figures that follow.
      ++figures.firstMask;
    } else {
      FigureFields fields = ReadFigureFields(document, kind);
      std::string_view pen = PenCommandOfCode(fields.pen);
      if (!pen.empty()) job.plotter.Write(pen);
      DrawFigure(figures, kind, fields);
      if (figures.aborted) return {true, false};
      job.plotter.WriteLineEnd();
    }
    if (AbortPoll(job.console) == Answer::Yes) return {true, false};
  }

  document.Seek(ClampedPosition(firstSlot + std::uint64_t{kFigureRecordSize} *
                                                static_cast<std::uint32_t>(count)));
  return {false, false};
}

}  // namespace tenji
