#include "files/directory_search.hh"

#include <gtest/gtest.h>

#include "platform/base/shift_jis.hh"
#include "platform/system/host_disks.hh"
#include "support/fake_disks.hh"
#include "support/temp_tree.hh"

namespace tenji {
namespace {

using testing::TempTree;

// Every step of one search, "NAME" or "<NAME>" in UTF-8, and the status that ended it.
std::vector<std::string> Search(DiskServices& disks, const std::string& utf8Pattern,
                                int* steps = nullptr) {
  SearchRecord record;
  std::vector<std::string> found;
  SearchKind kind = SearchKind::First;
  int count = 0;
  for (;;) {
    ++count;
    std::int16_t status = DirectorySearch(disks, kind, ToShiftJis(utf8Pattern), record);
    kind = SearchKind::Next;
    if (status != 0) {
      EXPECT_EQ(status, 256);
      break;
    }
    std::string name = ShiftJisToUtf8(record.name);
    found.push_back((record.attribute & 16) ? "<" + name + ">" : name);
  }
  if (steps != nullptr) *steps = count;
  return found;
}

TEST(DirectorySearch, StepsThroughARealDirectory) {
  TempTree stick{{"story.bes", "Long Name File.bse", "表/ソ.BES", ".hidden.bes", "pipe/",
                  "chapter one.bes", "chapter two.bes", "能/"}};
  HostDisks disks(stick.Root(), {stick.Root()});
  EXPECT_EQ(Search(disks, "A:\\*.*"),
            (std::vector<std::string>{"LONGNA~1.BSE", "CHAPTE~1.BES", "CHAPTE~2.BES", "<PIPE>",
                                      "STORY.BES", "<能>", "<表>"}));
  EXPECT_EQ(Search(disks, "A:\\表\\*.*"), (std::vector<std::string>{"<.>", "<..>", "ソ.BES"}));
  EXPECT_EQ(Search(disks, "C:\\*.BSE"), (std::vector<std::string>{"LONGNA~1.BSE"}));
  EXPECT_EQ(Search(disks, "C:\\CHAPT?~?.*"),
            (std::vector<std::string>{"CHAPTE~1.BES", "CHAPTE~2.BES"}));
}

TEST(DirectorySearch, NothingToFindIs256AtTheFirstStep) {
  TempTree empty{{"sub/"}};
  HostDisks disks(empty.Root(), std::vector<std::string>{});
  int steps = 0;
  EXPECT_TRUE(Search(disks, "C:\\SUB\\*.BES", &steps).empty());
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(Search(disks, "C:\\NOWHERE\\*.*", &steps).empty());
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(Search(disks, "Q:\\*.*", &steps).empty());
  EXPECT_TRUE(Search(disks, "C:\\" + std::string(130, 'A') + "\\*.*").empty());
}

TEST(DirectorySearch, NextAfterTheLastEntryKeepsAnswering256) {
  testing::FakeDisks disks;
  disks.Drive('A', 0).Add("A:\\ONLY.BES");
  SearchRecord record;
  EXPECT_EQ(DirectorySearch(disks, SearchKind::First, "A:\\*.*", record), 0);
  EXPECT_EQ(record.name, "ONLY.BES");
  EXPECT_EQ(record.attribute, 32);
  EXPECT_EQ(DirectorySearch(disks, SearchKind::Next, "", record), 256);
  EXPECT_EQ(DirectorySearch(disks, SearchKind::Next, "", record), 256);
  // The directory is listed once per search, not once per step.
  EXPECT_EQ(disks.listings.size(), 1u);
}

TEST(DirectorySearch, WildcardsMatchTheNameAndExtensionParts) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {{"STORY.BES", "*.*", true},       {"README", "*.*", true},
               {"STORY.BES", "*.BES", true},     {"STORY.BSE", "*.BES", false},
               {"STORY.BES", "ST*.*", true},     {"STORY.BES", "S?ORY.B?S", true},
               {"STORY.BES", "story.bes", true}, {"STORY", "*.", true},
               {"STORY.BES", "*.", false},       {"..", "*.*", true}};
  for (const auto& c : cases)
    EXPECT_EQ(MatchesDosPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

}  // namespace
}  // namespace tenji
