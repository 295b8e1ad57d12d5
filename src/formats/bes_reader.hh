#pragma once

#include <cstdint>

#include "formats/document_header.hh"
#include "formats/page_reader.hh"

namespace tenji {

inline constexpr std::uint32_t kBesFirstPagePosition = 1026;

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
PageResult ReadBesPage(PageReading& reading, std::uint32_t position, bool printIt);

}  // namespace tenji
