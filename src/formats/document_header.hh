#pragma once

#include <string>
#include <string_view>

#include "formats/document_channel.hh"
#include "formats/document_format.hh"

namespace tenji {

// What the format check found.
struct HeaderCheck {
  bool valid = false;
  std::string marksRead;  // the bytes where the marks belong, as they are
};

// A BES document carries "%BET400%" at position 1 and "53322" at position 22; marksRead is the
// 8 bytes at positions 1-8 followed by the 5 bytes at 22-26.
HeaderCheck CheckBesHeader(DocumentChannel& document);

// A BASE document carries "3222" at positions 509-512; bytes past the end read as zero.
HeaderCheck CheckBaseHeader(DocumentChannel& document);

HeaderCheck CheckHeader(DocumentChannel& document, DocumentFormat format);

// Whether the first bytes of a file (at least 512 of them where the file has them) carry the
// marks of a BES or a BASE document.
bool HasDocumentMarks(std::string_view firstBytes);

// The marks a valid document of the format has, in the order CheckHeader reports them read.
std::string_view ExpectedMarks(DocumentFormat format);

}  // namespace tenji
