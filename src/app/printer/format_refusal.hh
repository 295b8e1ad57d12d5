#pragma once

#include <pappl/pappl.h>

#include <string>

namespace tenji {

// The type the sniffer gives a document sent as application/octet-stream that is neither BES
// nor BASE: no filter takes it, so the job ends at once.
inline constexpr const char* kUnknownMimeType = "application/vnd.tenjiplot-unknown";

// Why a job of this document format cannot be embossed; empty for the formats the printer takes.
std::string FormatRefusal(const std::string& mimeType);

// Watches the jobs of the system: a job whose document the printer cannot emboss gets the
// reason as its job-state-message as soon as its format is known, and PAPPL ends it without
// processing. Call once, from the system's set-up.
void WatchJobFormats(pappl_system_t* system);

}  // namespace tenji
