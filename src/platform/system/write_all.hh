#pragma once

#include <cstddef>
#include <string_view>

namespace tenji {

struct WriteAllOutcome {
  std::size_t written = 0;
  // errno of the write that failed; 0 when everything was written, or when the descriptor
  // took nothing without saying why (written then falls short).
  int failure = 0;
  bool complete = false;
};

// Writes all of `bytes` to a blocking descriptor, going on after partial and interrupted
// writes, and stops at the first write that fails or takes nothing. It calls nothing but
// write(), so a signal handler may use it too.
WriteAllOutcome WriteAll(int fd, std::string_view bytes);

}  // namespace tenji
