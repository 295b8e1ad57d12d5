#pragma once

#include <cstdint>
#include <string>

#include "formats/page_reader.hh"
#include "formats/document_channel.hh"
#include "job/job_context.hh"

namespace tenji {

inline constexpr std::uint32_t kBesFirstPagePosition = 1026;

struct BesHeaderCheck {
  bool valid = false;
  std::string marksRead;  // the 8 bytes at positions 1-8 followed by the 5 bytes at 22-26
};

// A BES document carries "%BET400%" at position 1 and "53322" at position 22.
BesHeaderCheck CheckBesHeader(DocumentChannel& document);

// The reading state of one embossed page.
struct BesLineState {
  std::int16_t column = 0;
  std::int16_t line = -1;  // cells before the first line code stand on line -1
  std::int16_t lineStartIndent = 0;
  std::int16_t lineEndIndent = 0;
};

// Embosses (printIt) or skips the BES page beginning at `position`. A skipped page is not
// decoded: only its length is read. A page whose length is 0 or less cannot lead anywhere, so
// the document ends after it (the next position is the file length). A page reaching past the
// end of the file ends there.
PageResult ReadBesPage(JobContext& job, std::uint32_t position, bool printIt);

// The indent question on row 4: the operator says whether the indent v met on `line` is a
// line-start indent. Returns the chosen word ("行頭" or "行末"), empty after Esc.
std::string AskIndent(JobContext& job, std::int16_t line, std::int16_t v);

}  // namespace tenji
