#pragma once

#include <string>

namespace tenji {

// The type the sniffer gives a document sent as application/octet-stream that is neither BES
// nor BASE: no filter takes it, so the job ends at once.
inline constexpr const char* kUnknownMimeType = "application/vnd.tenjiplot-unknown";

// Why a job of this document format cannot be embossed; empty for the formats the printer takes.
std::string FormatRefusal(const std::string& mimeType);

// The formats PAPPL itself would turn into raster (and hang on a broken image): their jobs go to
// the printer's own filter, which ends them with the reason instead.
inline constexpr const char* kImageMimeTypes[] = {"image/png", "image/jpeg"};

}  // namespace tenji
