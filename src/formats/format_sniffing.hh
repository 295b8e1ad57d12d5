#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formats/document_channel.hh"
#include "formats/document_format.hh"

namespace tenji {

struct SniffedFormat {
  std::optional<DocumentFormat> format;  // unset: neither format's marks
  std::string besMarks;                  // bytes 1-8 and 22-26 as read
  std::string baseMark;                  // bytes 509-512 as read
};

// How much of a document's start the telling of its format looks at.
inline constexpr std::uint32_t kSniffedLength = 4096;

// The braille format a document's bytes show: BES by its marks at bytes 1-8 and 22-26, else
// BASE by its mark at bytes 509-512, else by what its first bytes hold: PEF by its namespace,
// Unicode braille by its characters, BRF by Braille ASCII with form feeds. Unset when they show
// none of these (the document may still be a text to translate).
SniffedFormat SniffBrailleFormat(DocumentChannel& document);

// The first bytes of a document, as many as the telling of its format looks at.
std::string SniffedStart(DocumentChannel& document);

}  // namespace tenji
