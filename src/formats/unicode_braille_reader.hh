#pragma once

#include <memory>

#include "formats/braille_page_reader.hh"
#include "formats/document_channel.hh"

namespace tenji {

// Reads a text of Unicode braille patterns in UTF-8 (a byte order mark at the start is passed
// over): U+2800-U+28FF are cells, U+0020 is the blank cell, line ends and form feeds lay out
// the pages. Any other character is refused.
std::unique_ptr<BraillePageReader> OpenUnicodeBrailleReader(DocumentChannel& document);

// Whether the first bytes of a document are such a text with at least one braille pattern, so
// that it is not taken for a text to translate. `bytes` may end inside a character.
bool LooksLikeUnicodeBraille(std::string_view bytes);

}  // namespace tenji
