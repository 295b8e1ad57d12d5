#pragma once

#include <chrono>

namespace tenji {

// How long a write to a printer port or a serial line waits for the port: at most one slice a
// call, so that the job looks at the keyboard between calls, and the time-out in all since the
// port last took a byte, after which the write reports error 24. Closing waits as long for a
// port that sends nothing more. Tests give shorter ones.
struct PortTiming {
  std::chrono::milliseconds slice{500};
  std::chrono::milliseconds timeout{10000};
};

// The timing of the ports of this machine: the one above. A test hook for the end-to-end tests
// of the real programs, which should not wait ten seconds for every stalled line: the
// environment variable TENJIPLOT_TEST_PORT_TIMEOUT_MS, a number of milliseconds from 100 up to
// the 10000 of the real time-out, makes the time-out shorter and the slices a tenth of it.
// Anything else in it is ignored.
PortTiming PortTimingOfThisMachine();

}  // namespace tenji
