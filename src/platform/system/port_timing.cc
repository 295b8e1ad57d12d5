#include "platform/system/port_timing.hh"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace tenji {

PortTiming PortTimingOfThisMachine() {
  PortTiming timing;
  const char* hook = std::getenv("TENJIPLOT_TEST_PORT_TIMEOUT_MS");
  if (hook == nullptr) return timing;
  long milliseconds = 0;
  const char* end = hook + std::strlen(hook);
  auto [stop, error] = std::from_chars(hook, end, milliseconds);
  if (error != std::errc() || stop != end || milliseconds < 100 ||
      milliseconds > timing.timeout.count())
    return timing;
  timing.timeout = std::chrono::milliseconds(milliseconds);
  timing.slice = std::min(timing.slice, timing.timeout / 10);
  return timing;
}

}  // namespace tenji
