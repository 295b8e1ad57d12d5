#include "support/fake_disks.hh"

#include <gtest/gtest.h>

#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

using testing::FakeDisks;

TEST(FakeDisks, HoldsATreeAndAnswersLikeTheHostDisks) {
  FakeDisks disks;
  disks.Drive('A', 0).Drive('C', 1).Add("A:\\docs\\story.bes").Add("A:\\表\\").Add("A:\\TOP.BSE");
  std::vector<DiskEntry> entries;
  ASSERT_EQ(disks.ListDirectory("A:\\", entries), 0);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "DOCS");
  EXPECT_TRUE(entries[0].directory);
  EXPECT_EQ(entries[1].name, ToShiftJis("表"));
  EXPECT_EQ(entries[2].name, "TOP.BSE");
  ASSERT_EQ(disks.ListDirectory(ToShiftJis("A:\\表\\"), entries), 0);
  ASSERT_EQ(entries.size(), 2u);  // "." and ".."
  EXPECT_EQ(disks.ListDirectory("A:\\NONE\\", entries), 76);

  EXPECT_EQ(disks.ChangeDirectory(ToShiftJis("A:\\表")), 0);
  EXPECT_EQ(disks.current['A'], ToShiftJis("\\表\\"));
  EXPECT_EQ(disks.ChangeDirectory("A:\\NONE"), 76);
  EXPECT_EQ(disks.ChangeDirectory("Q:\\"), 68);
  disks.changeFailures = {71, 0};
  EXPECT_EQ(disks.ChangeDirectory("A:\\DOCS"), 71);
  EXPECT_EQ(disks.ChangeDirectory("A:\\DOCS"), 0);

  std::string host;
  ASSERT_EQ(disks.HostPath("A:\\DOCS\\STORY.BES", host), 0);
  EXPECT_EQ(host, "/fake/A/DOCS/STORY.BES");
  ASSERT_EQ(disks.ChangeDirectory("C:\\"), 0);
  ASSERT_EQ(disks.HostPath("out.plt", host), 0);
  EXPECT_EQ(host, "/fake/C/OUT.PLT");
  ASSERT_EQ(disks.HostPath("/dev/null", host), 0);
  EXPECT_EQ(host, "/dev/null");
  EXPECT_EQ(disks.DriveStatus(2), 15);
}

}  // namespace
}  // namespace tenji
