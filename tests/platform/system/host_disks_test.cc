#include "platform/system/host_disks.hh"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/shift_jis.hh"
#include "platform/system/machine_mounts.hh"
#include "support/temp_tree.hh"

namespace tenji {
namespace {

using testing::TempTree;

// "NAME" for files, "<NAME>" for directories, in UTF-8.
std::vector<std::string> Listing(HostDisks& disks, const std::string& utf8Directory,
                                 int* error = nullptr) {
  std::vector<DiskEntry> entries;
  int result = disks.ListDirectory(ToShiftJis(utf8Directory), entries);
  if (error != nullptr) *error = result;
  std::vector<std::string> shown;
  for (const DiskEntry& entry : entries) {
    std::string name = ShiftJisToUtf8(entry.name);
    shown.push_back(entry.directory ? "<" + name + ">" : name);
  }
  return shown;
}

struct DisksOverTrees {
  TempTree start{{"story.bes", "docs/"}};
  TempTree stick{{"点字.bse", "mylongname.bes", "Lower.Bes", ".hidden.bes", ".cache/",
                  "表/能/ソ.bes", "notes.txt", "Sub Dir/inner.bse"}};
  TempTree card{{"CARD.BES"}};
  HostDisks disks{start.Root(), {stick.Root(), card.Root()}};
};

TEST(HostDisks, StartFolderIsCAndRemovableRootsTakeTheOtherLetters) {
  DisksOverTrees t;
  EXPECT_EQ(t.disks.DriveStatus(1), 0);
  EXPECT_EQ(t.disks.DriveStatus(2), 0);
  EXPECT_EQ(t.disks.DriveStatus(3), 1);
  EXPECT_EQ(t.disks.DriveStatus(4), 15);
  EXPECT_EQ(t.disks.DriveStatus(0), 15);
  EXPECT_EQ(t.disks.DriveStatus(27), 15);
  EXPECT_EQ(t.disks.DriveRoot(1), t.stick.Root());
  EXPECT_EQ(t.disks.DriveRoot(2), t.card.Root());

  std::vector<std::string> many;
  TempTree roots;
  for (int i = 0; i < 30; ++i) {
    roots.Add("r" + std::to_string(i) + "/");
    many.push_back(roots.Path("r" + std::to_string(i)));
  }
  HostDisks crowded(t.start.Root(), many);
  EXPECT_EQ(crowded.DriveRoot(3), t.start.Root());
  EXPECT_EQ(crowded.DriveRoot(4), many[2]);  // C: is skipped
  EXPECT_EQ(crowded.DriveRoot(26), many[24]);
}

TEST(HostDisks, ListsShortNamesInHostOrderWithoutHiddenEntries) {
  DisksOverTrees t;
  EXPECT_EQ(Listing(t.disks, "A:\\"),
            (std::vector<std::string>{"LOWER.BES", "<SUBDIR~1>", "MYLONG~1.BES", "NOTES.TXT",
                                      "点字.BSE", "<表>"}));
  EXPECT_EQ(Listing(t.disks, "A:\\表\\"), (std::vector<std::string>{"<.>", "<..>", "<能>"}));
  EXPECT_EQ(Listing(t.disks, "a:\\表\\能"), (std::vector<std::string>{"<.>", "<..>", "ソ.BES"}));
  EXPECT_EQ(Listing(t.disks, "A:\\SUBDIR~1\\"),
            (std::vector<std::string>{"<.>", "<..>", "INNER.BSE"}));
  EXPECT_EQ(Listing(t.disks, "C:\\"), (std::vector<std::string>{"<DOCS>", "STORY.BES"}));
  EXPECT_EQ(Listing(t.disks, "C:\\DOCS\\"), (std::vector<std::string>{"<.>", "<..>"}));
  int error = 0;
  EXPECT_TRUE(Listing(t.disks, "A:\\NOWHERE\\", &error).empty());
  EXPECT_EQ(error, 76);
  EXPECT_TRUE(Listing(t.disks, "A:\\NOTES.TXT\\", &error).empty());
  EXPECT_EQ(error, 76);
  EXPECT_TRUE(Listing(t.disks, "D:\\", &error).empty());
  EXPECT_EQ(error, 68);
}

TEST(HostDisks, DotDotNeverLeavesTheDriveRoot) {
  DisksOverTrees t;
  EXPECT_EQ(Listing(t.disks, "B:\\..\\..\\"), (std::vector<std::string>{"CARD.BES"}));
  std::string host;
  ASSERT_EQ(t.disks.HostPath(ToShiftJis("B:\\..\\..\\CARD.BES"), host), 0);
  EXPECT_EQ(host, t.card.Root() + "/CARD.BES");
  ASSERT_EQ(t.disks.HostPath(ToShiftJis("A:\\表\\..\\..\\表\\能\\ソ.BES"), host), 0);
  EXPECT_EQ(host, t.stick.Root() + "/表/能/ソ.bes");
}

TEST(HostDisks, HostPathMapsShortNamesBackToHostEntries) {
  DisksOverTrees t;
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"A:\\MYLONG~1.BES", t.stick.Path("mylongname.bes")},
      {"a:\\mylong~1.bes", t.stick.Path("mylongname.bes")},
      {"A:\\LOWER.BES", t.stick.Path("Lower.Bes")},
      {"A:\\点字.BSE", t.stick.Path("点字.bse")},
      {"A:\\SUBDIR~1\\INNER.BSE", t.stick.Path("Sub Dir/inner.bse")},
      {"A:\\Sub Dir\\inner.bse", t.stick.Path("Sub Dir/inner.bse")},  // long names as spelt
      {"A:\\NEW.PLT", t.stick.Path("NEW.PLT")},                       // a file to be made
      {"A:\\表\\能\\ソ.BES", t.stick.Path("表/能/ソ.bes")},
      {"STORY.BES", t.start.Path("story.bes")},  // relative: against C:
      {"DOCS\\OUT.PLT", t.start.Path("docs/OUT.PLT")},
      {"C:STORY.BES", t.start.Path("story.bes")},
      {"/dev/null", "/dev/null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string host;
    EXPECT_EQ(t.disks.HostPath(ToShiftJis(c.name), host), 0);
    EXPECT_EQ(host, c.expected);
  }
  std::string host;
  EXPECT_EQ(t.disks.HostPath(ToShiftJis("A:\\NOWHERE\\X.BES"), host), 76);
  EXPECT_EQ(t.disks.HostPath(ToShiftJis("A:\\NOTES.TXT\\X.BES"), host), 76);
  EXPECT_EQ(t.disks.HostPath("Q:\\X.BES", host), 68);
  EXPECT_EQ(t.disks.HostPath("", host), 64);
}

TEST(HostDisks, LinksAreFollowedAndDanglingOnesLeftOut) {
  TempTree start{
      {"docs/in.bes", "to-docs -> docs", "to-file.bes -> docs/in.bes", "nowhere.bes -> missing"}};
  HostDisks disks(start.Root());
  EXPECT_EQ(Listing(disks, "C:\\"),
            (std::vector<std::string>{"<DOCS>", "<TO-DOCS>", "TO-FILE.BES"}));
  EXPECT_EQ(Listing(disks, "C:\\TO-DOCS\\"), (std::vector<std::string>{"<.>", "<..>", "IN.BES"}));
}

TEST(HostDisks, ANameThatIsNotUtf8IsListedAndFoundByItsAlias) {
  TempTree start{{"caf\xE9 menu.bes"}};
  HostDisks disks(start.Root());
  EXPECT_EQ(Listing(disks, "C:\\"), std::vector<std::string>{"CAF_ME~1.BES"});
  std::string host;
  ASSERT_EQ(disks.HostPath("CAF_ME~1.BES", host), 0);
  EXPECT_EQ(host, start.Path("caf\xE9 menu.bes"));
}

TEST(HostDisks, EntriesCarryTheHostNameForShowing) {
  // One "?" for a character Shift-JIS lacks (an emoji, four bytes) and for a byte that is no
  // UTF-8; the 8.3 names are empty of the host's own: no full name.
  TempTree start{{"My Long Name.bes", "\xF0\x9F\x98\x80 smile.bes", "caf\xE9.bes", "点字.bse"}};
  HostDisks disks(start.Root());
  std::vector<DiskEntry> entries;
  ASSERT_EQ(disks.ListDirectory("C:\\", entries), 0);
  std::vector<std::string> shown;
  for (const DiskEntry& entry : entries)
    shown.push_back(ShiftJisToUtf8(entry.name) + "=" + ShiftJisToUtf8(entry.fullName));
  EXPECT_EQ(shown, (std::vector<std::string>{"MYLONG~1.BES=My Long Name.bes", "CAF_~1.BES=caf?.bes",
                                             "点字.BSE=点字.bse", "_SMILE~1.BES=? smile.bes"}));
}

TEST(HostDisks, EachDriveKeepsItsCurrentDirectory) {
  DisksOverTrees t;
  EXPECT_EQ(t.disks.ChangeDirectory(ToShiftJis("A:\\表\\能")), 0);
  EXPECT_EQ(ShiftJisToUtf8(t.disks.CurrentDirectory(1)), "\\表\\能\\");
  EXPECT_EQ(t.disks.ChangeDirectory("C:\\DOCS"), 0);
  EXPECT_EQ(t.disks.CurrentDirectory(3), "\\DOCS\\");
  EXPECT_EQ(ShiftJisToUtf8(t.disks.CurrentDirectory(1)), "\\表\\能\\");
  std::string host;
  ASSERT_EQ(t.disks.HostPath("PAGE.PLT", host), 0);
  EXPECT_EQ(host, t.start.Path("docs/PAGE.PLT"));
  ASSERT_EQ(t.disks.HostPath(ToShiftJis("A:ソ.BES"), host), 0);
  EXPECT_EQ(host, t.stick.Path("表/能/ソ.bes"));
  EXPECT_EQ(t.disks.ChangeDirectory("A:\\Sub Dir"), 0);  // as the host spells it
  EXPECT_EQ(t.disks.CurrentDirectory(1), "\\SUBDIR~1\\");
  EXPECT_EQ(t.disks.ChangeDirectory("A:\\"), 0);
  EXPECT_EQ(t.disks.CurrentDirectory(1), "\\");

  // Failures leave the current directory alone.
  EXPECT_EQ(t.disks.ChangeDirectory("A:\\NOWHERE"), 76);
  EXPECT_EQ(t.disks.ChangeDirectory("A:\\NOTES.TXT"), 76);
  EXPECT_EQ(t.disks.ChangeDirectory("E:\\"), 68);
  EXPECT_EQ(t.disks.CurrentDirectory(1), "\\");
}

TEST(HostDisks, MediaTakenOutIsADiskNotReady) {
  TempTree start;
  TempTree roots{{"stick/X.BES"}};
  std::vector<std::string> mounted = {roots.Path("stick")};
  HostDisks disks(start.Root(), [&mounted] { return mounted; });
  ASSERT_EQ(disks.ChangeDirectory("A:\\"), 0);
  std::filesystem::remove_all(roots.Path("stick"));
  EXPECT_EQ(disks.ChangeDirectory("A:\\"), 71);
  // A refresh that no longer finds it drops the drive.
  mounted.clear();
  disks.RefreshDrives();
  EXPECT_EQ(disks.DriveStatus(1), 15);
  EXPECT_EQ(disks.ChangeDirectory("A:\\"), 68);
}

TEST(HostDisks, AnUnreadableDirectoryIsReportedNotListedEmpty) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  TempTree start{{"locked/X.BES"}};
  HostDisks disks(start.Root());
  ::chmod(start.Path("locked").c_str(), 0);
  std::vector<DiskEntry> entries;
  EXPECT_EQ(disks.ListDirectory("C:\\LOCKED\\", entries), 75);
  EXPECT_EQ(disks.ChangeDirectory("C:\\LOCKED"), 75);
  ::chmod(start.Path("locked").c_str(), 0755);
}

TEST(HostDisks, DirectoriesBeyondTheDosPathLengthAreNotListed) {
  // Seven levels of 8-character names make a 64-byte directory text; an eighth would not fit.
  std::string deep;
  for (int i = 0; i < 8; ++i) deep += "ABCDEFG" + std::to_string(i) + "/";
  TempTree start{{deep}};
  HostDisks disks(start.Root());
  std::string seventh = "C:\\";
  for (int i = 0; i < 6; ++i) seventh += "ABCDEFG" + std::to_string(i) + "\\";
  EXPECT_EQ(Listing(disks, seventh), (std::vector<std::string>{"<.>", "<..>", "<ABCDEFG6>"}));
  seventh += "ABCDEFG6\\";
  EXPECT_EQ(disks.ChangeDirectory(seventh.substr(0, seventh.size() - 1)), 0);
  EXPECT_EQ(Listing(disks, seventh), (std::vector<std::string>{"<.>", "<..>"}));
}

TEST(MachineMounts, ParsesMountInfoLines) {
  std::vector<MountRecord> records = ParseMountInfo(
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "35 22 8:17 / /media/me/MY\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
      "40 22 0:45 / /proc rw - proc proc rw\n"
      "broken line\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].mountPoint, "/media/me/MY STICK");
  EXPECT_EQ(records[1].root, "/");
  EXPECT_EQ(records[1].major, 8u);
  EXPECT_EQ(records[1].minor, 17u);
  EXPECT_EQ(records[2].major, 0u);
  // Whatever this machine has mounted, reading its table never fails.
  HostDisks machine = HostDisks::ForThisMachine(".");
  EXPECT_EQ(machine.DriveStatus(3), 1);
}

}  // namespace
}  // namespace tenji
