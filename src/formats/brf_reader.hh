#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "formats/braille_page_reader.hh"
#include "formats/document_channel.hh"

namespace tenji {

// Reads a BRF document: Braille ASCII without a header, the same table as a BASE document's,
// with lower case read as upper case (0x60-0x7E as 0x40-0x5E), as many producers write it.
// 0x1A ends the document. A byte outside the table is refused.
std::unique_ptr<BraillePageReader> OpenBrfReader(DocumentChannel& document);

// The cell of a BRF byte, or -1 for a byte that is not one.
int BrfCell(std::uint8_t byte);

// Whether the first bytes of a document read as BRF: Braille ASCII with its line ends and at
// least one form feed or end mark.
bool LooksLikeBrf(std::string_view bytes);

}  // namespace tenji
