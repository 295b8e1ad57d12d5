#pragma once

#include <cstdint>
#include <string>

#include "formats/braille_page.hh"
#include "job/dot_placement.hh"
#include "job/job_context.hh"

namespace tenji {

// Embosses the set dots of the cell at (column, line), dots 1 to 6 in order. Bits above 5 are
// ignored. The cell origin is formed in 16-bit arithmetic first, so an origin that does not fit
// reports overflow even for an empty cell.
void EmbossCell(JobContext& job, std::int16_t column, std::int16_t line, BrailleCell cell);

// One dot of a figure at a page position: the margin squeeze, the preview, one plotter command.
void EmbossDot(JobContext& job, float x, float y);

}  // namespace tenji
