#include "platform/system/stop_signals.hh"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace tenji {
namespace {

// Each case runs in a child of its own: the signals end it, one way or another.

TEST(StopSignalsDeathTest, AHeldSignalIsOnlyAskedForAndTheProgramGoesOn) {
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          HoldStopSignals();
          raise(signalNumber);
          _exit(StopSignalAsked() == signalNumber ? 7 : 8);
        },
        ::testing::ExitedWithCode(7), "")
        << signalNumber;
  }
}

TEST(StopSignalsDeathTest, ReleasingEndsTheProgramByTheSignalThatAsked) {
  EXPECT_EXIT(
      {
        HoldStopSignals();
        raise(SIGHUP);
        ReleaseStopSignals();
        _exit(9);
      },
      ::testing::KilledBySignal(SIGHUP), "");
}

TEST(StopSignalsDeathTest, ASecondSignalEndsTheProgramAtOnce) {
  EXPECT_EXIT(
      {
        HoldStopSignals();
        raise(SIGTERM);
        raise(SIGINT);
        _exit(9);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

TEST(StopSignalsDeathTest, ReleasingWithoutAStopPutsBackWhatTheSignalsDidBefore) {
  EXPECT_EXIT(
      {
        signal(SIGTERM, SIG_IGN);
        HoldStopSignals();
        ReleaseStopSignals();
        raise(SIGTERM);  // ignored, as before the hold
        _exit(StopSignalAsked() == 0 ? 7 : 8);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace tenji
