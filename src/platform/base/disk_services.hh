#pragma once

#include <string>
#include <vector>

namespace tenji {

// One entry of a directory listing as the program sees it: its 8.3 name in upper case
// (Shift-JIS bytes), whether it is a subdirectory, and the name the host gives it.
struct DiskEntry {
  std::string name;
  bool directory = false;
  // The name as the host spells it, for showing (characters Shift-JIS lacks as "?"); empty
  // when the 8.3 name is all there is.
  std::string fullName;
};

// Drives and directories in DOS form over the host's directories: drive C: is the directory
// the program was started in, removable media mounted on this machine are further drives.
// DOS paths are Shift-JIS texts such as "A:\DOCS\STORY.BES"; entry names are the 8.3 names the
// listing gave them. Results are 0 or an error number of the message table: 68 for a drive that
// does not exist, 71 for removable media that are no longer there, 76 for a directory that does
// not exist, 75 for one that may not be read.
class DiskServices {
 public:
  virtual ~DiskServices() = default;

  // Builds the drive table anew, so that media mounted since the last call appear.
  virtual void RefreshDrives() = 0;
  // For drive number 1 (A:) to 26 (Z:): 0 removable media, 1 fixed, 15 no such drive, or
  // another failure code.
  virtual int DriveStatus(int driveNumber) = 0;

  // The entries of a DOS directory ("A:\", "A:\DOCS\") in the order the host lists them, as a
  // DOS search with attribute mask 10h yields them (subdirectories and ordinary files, no
  // hidden entries; "." and ".." in a subdirectory, neither at a drive root).
  virtual int ListDirectory(const std::string& dosDirectory, std::vector<DiskEntry>& entries) = 0;

  // Checks that the directory ("A:\" or "A:\DOCS") exists and can be listed, and records it as
  // the current directory of its drive. The process's working directory is not changed.
  virtual int ChangeDirectory(const std::string& dosPath) = 0;

  // The host path of a file named in DOS form ("A:\OUT\PAGE.PLT"), of a host path starting
  // with "/" (used as it is), or of a relative name (against the current directory of C:).
  virtual int HostPath(const std::string& name, std::string& hostPath) = 0;
};

}  // namespace tenji
