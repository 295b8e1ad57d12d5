#pragma once

#include <cstdint>
#include <string>

#include "formats/page_reader.hh"
#include "job/document_channel.hh"
#include "job/job_context.hh"

namespace tenji {

inline constexpr std::uint32_t kBesFirstPagePosition = 1026;

struct BesHeaderCheck {
  bool valid = false;
  std::string marksRead;  // the 8 bytes at positions 1-8 followed by the 5 bytes at 22-26
};

// A BES document carries "%BET400%" at position 1 and "53322" at position 22.
BesHeaderCheck CheckBesHeader(DocumentChannel& document);

// Embosses (printIt) or skips the BES page beginning at `position`.
PageResult ReadBesPage(JobContext& job, std::uint32_t position, bool printIt);

}  // namespace tenji
