#pragma once

#include <cstdint>
#include <string>

#include "formats/page_reader.hh"
#include "formats/document_channel.hh"
#include "job/job_context.hh"

namespace tenji {

inline constexpr std::uint32_t kBaseFirstPagePosition = 515;
inline constexpr int kBaseLinesPerPage = 22;

struct BaseHeaderCheck {
  bool valid = false;
  std::string markRead;  // the 4 bytes at positions 509-512, as they are
};

// A BASE document carries "3222" at positions 509-512; bytes past the end read as zero.
BaseHeaderCheck CheckBaseHeader(DocumentChannel& document);

// Embosses (printIt) or skips one page of Braille ASCII text beginning at `position`. A page is
// 22 lines, or ends earlier at an end-of-file byte or the end of the file.
PageResult ReadBasePage(JobContext& job, std::uint32_t position, bool printIt);

}  // namespace tenji
