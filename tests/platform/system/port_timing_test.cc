#include "platform/system/port_timing.hh"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tenji {
namespace {

using namespace std::chrono_literals;

// The test hook only ever shortens the real timing; anything it cannot use leaves it real.
TEST(PortTimingOfThisMachine, TheTestHookShortensTheTimeOutAndNothingElse) {
  const char* kHook = "TENJIPLOT_TEST_PORT_TIMEOUT_MS";
  const struct {
    std::optional<std::string> hook;
    std::chrono::milliseconds slice, timeout;
  } cases[] = {
      {std::nullopt, 500ms, 10000ms}, {"1000", 100ms, 1000ms}, {"100", 10ms, 100ms},
      {"10000", 500ms, 10000ms},      {"7000", 500ms, 7000ms}, {"99", 500ms, 10000ms},
      {"20000", 500ms, 10000ms},      {"1000ms", 500ms, 10000ms}, {"", 500ms, 10000ms},
      {"-1000", 500ms, 10000ms},
  };
  for (const auto& c : cases) {
    if (c.hook)
      ::setenv(kHook, c.hook->c_str(), 1);
    else
      ::unsetenv(kHook);
    const PortTiming timing = PortTimingOfThisMachine();
    EXPECT_EQ(timing.slice, c.slice) << c.hook.value_or("(unset)");
    EXPECT_EQ(timing.timeout, c.timeout) << c.hook.value_or("(unset)");
  }
  ::unsetenv(kHook);
}

}  // namespace
}  // namespace tenji
