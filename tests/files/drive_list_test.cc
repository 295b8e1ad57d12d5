#include "files/drive_list.hh"

#include <gtest/gtest.h>

#include "platform/system/host_disks.hh"
#include "support/fake_disks.hh"
#include "support/temp_tree.hh"

namespace tenji {
namespace {

using testing::FakeDisks;

struct DriveTableCase {
  const char* what;
  std::vector<std::pair<char, int>> drives;  // letter and the status it answers
  const char* list;
  int defaultDrive;
};

TEST(DriveList, ListsExistingDrivesAndTheFirstRemovableOne) {
  const DriveTableCase cases[] = {
      {"two diskettes and a hard disk", {{'A', 0}, {'B', 0}, {'C', 1}}, "A: B: C:", 1},
      {"diskettes after the hard disks", {{'A', 1}, {'B', 1}, {'C', 0}}, "A: B: C:", 3},
      {"no removable drive", {{'C', 1}, {'D', 1}}, "C: D:", 0},
      {"a network drive that cannot be asked", {{'C', 1}, {'N', 1}, {'Q', 0}}, "C: N: Q:", 17},
      {"a drive answering 1 is never the default", {{'A', 1}, {'C', 1}}, "A: C:", 0},
      {"other failures are listed but not chosen", {{'B', 21}, {'C', 1}, {'E', 0}}, "B: C: E:", 5},
      {"a missing letter leaves the later ones",
       {{'C', 1}, {'D', 15}, {'E', 0}, {'Z', 1}},
       "C: E: Z:",
       5},
  };
  for (const DriveTableCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDisks disks;
    for (auto [letter, status] : c.drives) disks.Drive(letter, status);
    std::int16_t defaultDrive = -1;
    EXPECT_EQ(DriveList(disks, defaultDrive), c.list);
    EXPECT_EQ(defaultDrive, c.defaultDrive);
    EXPECT_EQ(disks.refreshes, 1) << "media mounted since the last list must appear";
  }
}

TEST(RemovableTest, AnswersTheLowByteOfTheStatus) {
  FakeDisks disks;
  disks.Drive('A', 0).Drive('C', 1).Drive('D', 0x1234);
  EXPECT_EQ(RemovableTest(disks, 1), 0);
  EXPECT_EQ(RemovableTest(disks, 3), 1);
  EXPECT_EQ(RemovableTest(disks, 4), 0x34);
  EXPECT_EQ(RemovableTest(disks, 2), 15);
  EXPECT_EQ(RemovableTest(disks, 27), 15);
}

TEST(DriveList, OverHostFoldersSeesMediaMountedSinceTheLastList) {
  testing::TempTree folders{{"start/", "stick/", "card/"}};
  std::vector<std::string> mounted = {folders.Path("stick")};
  HostDisks disks(folders.Path("start"), [&mounted] { return mounted; });
  std::int16_t defaultDrive = 0;
  EXPECT_EQ(DriveList(disks, defaultDrive), "A: C:");
  EXPECT_EQ(defaultDrive, 1);
  mounted.push_back(folders.Path("card"));
  EXPECT_EQ(DriveList(disks, defaultDrive), "A: B: C:");
  mounted.clear();
  EXPECT_EQ(DriveList(disks, defaultDrive), "C:");
  EXPECT_EQ(defaultDrive, 0);
}

}  // namespace
}  // namespace tenji
