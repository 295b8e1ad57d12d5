#pragma once

#include <chrono>

namespace tenji {

// The machine's monotonic clock, for estimates shown to the operator.
std::chrono::steady_clock::time_point MonotonicNow();

}  // namespace tenji
