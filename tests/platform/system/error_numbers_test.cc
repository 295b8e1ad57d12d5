#include "platform/system/errno_mapping.hh"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/base/error_trap.hh"
#include "platform/base/int16.hh"

namespace tenji {
namespace {

TEST(ErrorNumberForErrno, SystemErrorsBecomeMessageNumbers) {
  const struct {
    int errnoValue;
    int reading, writing;
  } cases[] = {
      {0, 0, 0},
      {ENOENT, 53, 53},
      {ENOTDIR, 76, 76},
      {EACCES, 75, 70},
      {EPERM, 75, 70},
      {EROFS, 75, 70},
      {ENXIO, 68, 68},
      {ENODEV, 68, 68},
      {EBUSY, 68, 68},
      {EIO, 57, 57},
      {ETIMEDOUT, 24, 24},
      {EAGAIN, 24, 24},
      {ENOSPC, 61, 61},
      {EMFILE, 67, 67},
      {ENFILE, 67, 67},
      {ENAMETOOLONG, 64, 64},
      {EISDIR, 64, 64},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorNumberForErrno(c.errnoValue, Access::Reading), c.reading) << c.errnoValue;
    EXPECT_EQ(ErrorNumberForErrno(c.errnoValue, Access::Writing), c.writing) << c.errnoValue;
  }
  // Opening a port: a node that is missing or no terminal is a device that is not ready.
  for (int missing : {ENOENT, ENOTDIR, ENOTTY, ENXIO, ENODEV, EBUSY})
    EXPECT_EQ(ErrorNumberForErrno(missing, Access::Device), 68) << missing;
  EXPECT_EQ(ErrorNumberForErrno(EACCES, Access::Device), 70);
  EXPECT_EQ(ErrorNumberForErrno(EIO, Access::Device), 57);
  // Anything else still is an error with a message: a device fault or an I/O error.
  EXPECT_EQ(ErrorNumberForErrno(EPIPE, Access::Writing), 25);
  EXPECT_EQ(ErrorNumberForErrno(EPIPE, Access::Reading), 57);
}

struct Recorded {
  std::vector<int> numbers;
  int retries = 0;
  ErrorTrap Trap() {
    return [this](const ErrorReport& report) {
      numbers.push_back(report.number);
      if (retries-- > 0) return;
      throw JobAbandoned{report};
    };
  }
};

TEST(RetryUntilDone, RunsExactlyTheFailedAttemptAgainForEachRetry) {
  Recorded recorded;
  recorded.retries = 2;
  ErrorTrap trap = recorded.Trap();
  std::vector<int> outcomes = {68, 27, 0};
  int attempts = 0;
  RetryUntilDone(trap, [&] { return outcomes[static_cast<std::size_t>(attempts++)]; });
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(recorded.numbers, (std::vector<int>{68, 27}));
}

TEST(RetryUntilDone, AbandoningLeavesWithTheReport) {
  Recorded recorded;
  ErrorTrap trap = recorded.Trap();
  int attempts = 0;
  try {
    RetryUntilDone(trap, [&] {
      ++attempts;
      return 61;
    });
    FAIL();
  } catch (const JobAbandoned& abandoned) {
    EXPECT_EQ(abandoned.report.number, 61);
    EXPECT_FALSE(abandoned.report.emptyRootSignal);
  }
  EXPECT_EQ(attempts, 1);
}

TEST(RaiseUnrecoverable, RetryReportsTheSameErrorAgainUntilAbandoned) {
  Recorded recorded;
  recorded.retries = 3;
  ErrorTrap trap = recorded.Trap();
  EXPECT_THROW(RaiseUnrecoverable(trap, 11), JobAbandoned);
  EXPECT_EQ(recorded.numbers, (std::vector<int>{11, 11, 11, 11}));
}

TEST(Int16, ResultsOutsideSixteenBitsAreOverflows) {
  Recorded recorded;
  ErrorTrap trap = recorded.Trap();
  EXPECT_EQ(Add16(trap, 32766, 1), 32767);
  EXPECT_EQ(Sub16(trap, -32767, 1), -32768);
  EXPECT_EQ(Mul16(trap, 2184, 15), 32760);
  EXPECT_EQ(Mul16(trap, -1, 33), -33);
  EXPECT_EQ(Checked16(trap, -32768), -32768);
  EXPECT_TRUE(recorded.numbers.empty());
  EXPECT_THROW(Add16(trap, 32767, 1), JobAbandoned);
  EXPECT_THROW(Sub16(trap, -32768, 1), JobAbandoned);
  EXPECT_THROW(Mul16(trap, 2185, 15), JobAbandoned);
  EXPECT_THROW(Mul16(trap, 993, 33), JobAbandoned);
  EXPECT_EQ(recorded.numbers, (std::vector<int>{6, 6, 6, 6}));
}

}  // namespace
}  // namespace tenji
