#include "platform/system/monotonic_clock.hh"

namespace tenji {

std::chrono::steady_clock::time_point MonotonicNow() { return std::chrono::steady_clock::now(); }

}  // namespace tenji
