#pragma once

#include <cstdint>

namespace tenji {

// What a page reader hands back to the job: where the next page begins, and whether the
// operator confirmed an abort while the page was read.
struct PageResult {
  std::uint32_t nextPosition = 0;
  bool aborted = false;
};

}  // namespace tenji
