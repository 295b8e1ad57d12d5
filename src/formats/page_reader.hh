#pragma once

#include <cstdint>

#include "formats/document_channel.hh"
#include "formats/page_sink.hh"
#include "formats/pen.hh"
#include "platform/base/error_trap.hh"

namespace tenji {

// What a page reader works with: the document, the trap for its 16-bit arithmetic, the sink
// that takes the page, and the two settings a reader obeys.
struct PageReading {
  DocumentChannel& document;
  const ErrorTrap& trap;
  PageSink& sink;
  Pen characterPen = Pen::Standard;  // the pen text goes on with after a figure block
  bool indentCheck = false;          // BES: ask the sink about indent codes
};

// What a page reader hands back to the job: where the next page begins, and whether the
// operator confirmed an abort while the page was read.
struct PageResult {
  std::uint32_t nextPosition = 0;
  bool aborted = false;
};

}  // namespace tenji
