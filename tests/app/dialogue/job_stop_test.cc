// A stop asked from outside while a job runs (a termination signal in the real program): the
// job ends its page as an abort does, with the page advance, and the program then ends; a device
// that fails meanwhile is given up without asking the operator.

#include <gtest/gtest.h>

#include "app/dialogue/dialogue_rig.hh"

namespace tenji {
namespace {

using testing::BaseDocument;
using testing::DialogueRig;
using testing::SinkFailure;
using testing::UndisturbedStream;
namespace k = keys;

struct ProgramEnded {};

// Drive C:, the document, ｾﾝﾄﾛﾆｸｽ (LPT1:, CR LF), every field at its start value, confirmed.
const std::vector<std::string> kRunToLpt1 = {k::kEnter, k::kEnter, k::kLeft,  k::kEnter, k::kEnter,
                                             k::kEnter, k::kEnter, k::kEnter, k::kEnter, k::kEnter};

struct JobStopTest : ::testing::Test {
  JobStopTest() {
    rig.disks.Drive('C', 1);
    rig.AddDocument("C:\\HARU.BSE", kDocument);
    rig.platform.stops.hold = [this] { ++holds; };
    rig.platform.stops.asked = [this] { return ++looks > lookBeforeStop; };
    rig.platform.stops.release = [this] {
      ++releases;
      if (looks > lookBeforeStop) throw ProgramEnded{};
    };
  }
  // Runs until the program ends for the stop; false when it ended otherwise.
  bool RunUntilStopped() {
    try {
      rig.Run();
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }
  bool SeenAnywhere(const std::string& text) const {
    for (const std::string& row : rig.keys.seen)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }

  // Two pages of a cell each line, long enough to be stopped in the middle of the first.
  const std::string kDocument = BaseDocument("ABCDEF\r\nGHIJKL\r\n\x1a" "MNOPQR\x1a");
  DialogueRig rig;
  int holds = 0;
  int releases = 0;
  int looks = 0;
  int lookBeforeStop = 1 << 30;
};

TEST_F(JobStopTest, AStopInTheMiddleOfAPageEndsItWithThePageAdvanceAndEndsTheProgram) {
  lookBeforeStop = 5;
  rig.Type(kRunToLpt1);
  EXPECT_TRUE(RunUntilStopped());
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(releases, 1);
  JobSettings settings;
  settings.drive = "C:";
  settings.directory = "\\";
  settings.fileName = "HARU.BSE";
  settings.format = DocumentFormat::Base;
  settings.SetDevice("LPT1:");
  const std::string whole = UndisturbedStream(settings, kDocument);
  const std::string received = rig.devices.received();
  ASSERT_GE(received.size(), 5u);
  EXPECT_EQ(received.substr(received.size() - 5), "AF;\r\n");
  const std::string before = received.substr(0, received.size() - 5);
  EXPECT_EQ(whole.substr(0, before.size()), before);
  EXPECT_LT(received.size(), whole.find("AF;"));
}

TEST_F(JobStopTest, ADeviceThatFailsWhileAStopIsAskedIsGivenUpWithoutAsking) {
  lookBeforeStop = 0;
  rig.devices.failures = {SinkFailure{0, 24}, SinkFailure{0, 24}, SinkFailure{0, 24}};
  rig.keys.watchedRow = 4;
  rig.Type(kRunToLpt1);
  EXPECT_TRUE(RunUntilStopped());
  EXPECT_FALSE(SeenAnywhere("再試行"));
  EXPECT_EQ(releases, 1);
}

TEST_F(JobStopTest, AJobWithoutAStopHoldsAndReleasesAndGoesOnToTheEndPrompt) {
  rig.Type(kRunToLpt1);
  EXPECT_FALSE(RunUntilStopped());
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(rig.Row(4), "終了=Yes No");
}

}  // namespace
}  // namespace tenji
