#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "formats/document_format.hh"

namespace tenji {

// The document formats of the printer, as IPP names them.
inline constexpr const char* kBesMimeType = "application/vnd.tenjiplot-bes";
inline constexpr const char* kBaseMimeType = "application/vnd.tenjiplot-base";
// The printer's own language: the plotter stream, passed to the device as it is.
inline constexpr const char* kPlotterMimeType = "application/vnd.hp-HPGL";

// The format whose marks the first bytes of a document carry: BES by bytes 1-8 and 22-26,
// else BASE by bytes 509-512. Unset when the bytes carry neither.
std::optional<DocumentFormat> SniffDocumentBytes(const unsigned char* bytes, std::size_t size);

// The IPP name of a document format, and the format of an IPP name.
const char* MimeTypeOf(DocumentFormat format);
std::optional<DocumentFormat> FormatOfMimeType(std::string_view mimeType);

}  // namespace tenji
