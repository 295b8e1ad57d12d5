#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/disk_services.hh"

namespace tenji {

// The drives of this machine in DOS form. C: is the directory the program was started in; the
// removable roots are lettered A:, B:, D:, E: ... in the order given (at most 25 of them).
// Every drive keeps its own current directory. Host names become 8.3 names as ShortNamesFor
// gives them, and a DOS name is mapped back through the same table of its directory.
//
// A DOS path stays inside its drive: ".." at a drive root stays at the root. A directory text
// longer than 64 bytes ("\A\B\...\") cannot be formed, so deeper subdirectories are not listed.
class HostDisks : public DiskServices {
 public:
  using RootSource = std::function<std::vector<std::string>()>;

  // A fixed table of removable roots (tests give their own folders).
  explicit HostDisks(std::string startDirectory, std::vector<std::string> removableRoots = {});
  // The removable roots are asked for again by every RefreshDrives.
  HostDisks(std::string startDirectory, RootSource removableRoots);
  // Over the machine's mount table, read again by every RefreshDrives.
  static HostDisks ForThisMachine(std::string startDirectory);

  void RefreshDrives() override;
  int DriveStatus(int driveNumber) override;
  int ListDirectory(const std::string& dosDirectory, std::vector<DiskEntry>& entries) override;
  int ChangeDirectory(const std::string& dosPath) override;
  int HostPath(const std::string& name, std::string& hostPath) override;

  // The host folder of a drive (1 = A:), empty when there is none.
  std::string DriveRoot(int driveNumber) const;
  // The current directory of a drive as a directory text ("\" or "\DOCS\"); empty when there
  // is no such drive.
  std::string CurrentDirectory(int driveNumber) const;

  static constexpr std::size_t kMaxDirectoryText = 64;

 private:
  struct Drive {
    std::string root;
    bool removable = false;
    std::vector<std::string> current;  // DOS names below the root
  };
  struct Resolved {
    std::string hostPath;
    int driveNumber = 0;
    std::vector<std::string> dosNames;  // the path below the drive root, "." and ".." applied
  };
  enum class Last { MustExist, MayBeNew };

  int Resolve(const std::string& dosPath, Last last, Resolved& resolved) const;

  std::string start_;
  RootSource source_;
  std::array<Drive, 27> drives_{};  // by drive number; an empty root is no drive
};

}  // namespace tenji
