#pragma once

#include <cstdint>

#include "formats/document_format.hh"
#include "formats/page_reader.hh"

namespace tenji {

// Where the first page of a document of `format` begins.
std::uint32_t FirstPagePosition(DocumentFormat format);

// Embosses (printIt) or skips the page of a document of `format` beginning at `position`, with
// the reader of that format.
PageResult ReadPageOf(DocumentFormat format, PageReading& reading, std::uint32_t position,
                      bool printIt);

}  // namespace tenji
