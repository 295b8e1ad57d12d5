#pragma once

#include <cstdint>

#include "formats/page_reader.hh"

namespace tenji {

inline constexpr std::uint32_t kFigureRecordSize = 32;

// How a figure block ended.
struct FigureBlockOutcome {
  // The operator confirmed an abort after one of the records; the read position stays where
  // it was and the page ends.
  bool aborted = false;
  // The count was negative: the block cannot say where the text goes on, so the page ends
  // after it.
  bool endsPage = false;
};

// Reads the figure block that begins at the document's current read position (right after
// the code 252) and hands its figures to the sink. Mask rectangles hide the dots of the
// figures before them in the block. Each figure record selects its pen, if it names one, draws
// and ends one line; the last record slot of a block is never read. Afterwards the read
// position stands after all the slots of the block.
FigureBlockOutcome ReadFigureBlock(PageReading& reading);

}  // namespace tenji
