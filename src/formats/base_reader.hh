#pragma once

#include <cstdint>

#include "formats/document_header.hh"
#include "formats/page_reader.hh"

namespace tenji {

inline constexpr std::uint32_t kBaseFirstPagePosition = 515;
inline constexpr int kBaseLinesPerPage = 22;

// Embosses (printIt) or skips one page of Braille ASCII text beginning at `position`. A page is
// 22 lines, or ends earlier at an end-of-file byte or the end of the file.
PageResult ReadBasePage(PageReading& reading, std::uint32_t position, bool printIt);

}  // namespace tenji
