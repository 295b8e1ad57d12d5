#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/disk_services.hh"

namespace tenji::testing {

// Drives and directories held in memory, for tests of the dialogue and the chooser that need
// neither real folders nor real media. Paths are written in UTF-8 in the test and held in
// Shift-JIS, as the program sees them. Directories list their entries in the order they were
// added ("." and ".." first in a subdirectory, as a DOS search gives them).
class FakeDisks : public DiskServices {
 public:
  // A drive by letter with its status: 0 removable, 1 fixed, or a failure code (15 = none).
  FakeDisks& Drive(char letter, int status);
  // Adds "A:\DOCS\STORY.BES" (a file) or "A:\DOCS\" (a directory), with every directory on the
  // way. The drive must have been declared.
  FakeDisks& Add(const std::string& utf8DosPath);

  void RefreshDrives() override { ++refreshes; }
  int DriveStatus(int driveNumber) override;
  int ListDirectory(const std::string& dosDirectory, std::vector<DiskEntry>& entries) override;
  int ChangeDirectory(const std::string& dosPath) override;
  // DOS names become hostRoot + "/A/DOCS/STORY.BES" (Shift-JIS bytes kept); relative names
  // are taken against the current directory of C:; "/..." is kept as it is.
  int HostPath(const std::string& name, std::string& hostPath) override;

  // Error numbers for the next ChangeDirectory calls, one each (0 lets one through).
  std::deque<int> changeFailures;
  // Every path ChangeDirectory was asked for, in Shift-JIS, failed ones too.
  std::vector<std::string> changes;
  // Every directory ListDirectory was asked for.
  std::vector<std::string> listings;
  int refreshes = 0;
  std::string hostRoot = "/fake";
  // Current directory of each drive letter ("\" when never changed).
  std::map<char, std::string> current;

 private:
  // "A:\DOCS\" in upper case, ending in "\".
  static std::string DirectoryKey(const std::string& sjisDosDirectory);
  std::map<char, int> statuses_;
  std::map<std::string, std::vector<DiskEntry>> directories_;
  std::map<std::string, std::set<std::string>> names_;
};

}  // namespace tenji::testing
