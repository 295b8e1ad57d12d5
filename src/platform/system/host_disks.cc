#include "platform/system/host_disks.hh"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "platform/base/dos_names.hh"
#include "platform/base/error_numbers.hh"
#include "platform/base/text_converter.hh"
#include "platform/system/host_directory.hh"
#include "platform/system/machine_mounts.hh"

namespace tenji {
namespace {

constexpr int kDriveC = 3;

// A DOS name as the host spells it; false when some byte is not Shift-JIS.
bool ToHostName(std::string_view sjis, std::string& utf8) {
  return TextConverter("UTF-8", "CP932").Convert(sjis, utf8);
}

// A host name for showing on the console: a character that Shift-JIS lacks (or a byte that
// is no UTF-8) becomes one "?".
std::string ShownName(TextConverter& toShiftJis, std::string_view utf8) {
  std::string sjis;
  if (toShiftJis.Convert(utf8, sjis)) return sjis;
  return toShiftJis.ConvertEachUtf8Character(utf8, '?');
}

std::size_t DirectoryTextLength(const std::vector<std::string>& names) {
  std::size_t length = 1;
  for (const std::string& name : names) length += name.size() + 1;
  return length;
}

bool IsDirectory(const std::string& hostPath) {
  struct stat info {};
  return ::stat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

HostDisks::HostDisks(std::string startDirectory, std::vector<std::string> removableRoots)
    : HostDisks(std::move(startDirectory),
                RootSource([roots = std::move(removableRoots)] { return roots; })) {}

HostDisks::HostDisks(std::string startDirectory, RootSource removableRoots)
    : start_(std::move(startDirectory)), source_(std::move(removableRoots)) {
  RefreshDrives();
}

HostDisks HostDisks::ForThisMachine(std::string startDirectory) {
  return HostDisks(std::move(startDirectory), RootSource(RemovableMountPoints));
}

void HostDisks::RefreshDrives() {
  std::array<Drive, 27> drives{};
  drives[kDriveC].root = start_;
  std::vector<std::string> roots = source_ ? source_() : std::vector<std::string>{};
  int number = 1;
  for (const std::string& root : roots) {
    if (number == kDriveC) ++number;
    if (number > 26) break;
    drives[number].root = root;
    drives[number].removable = true;
    ++number;
  }
  // A drive that still stands for the same folder keeps its current directory.
  for (std::size_t d = 1; d < drives.size(); ++d) {
    if (!drives[d].root.empty() && drives[d].root == drives_[d].root)
      drives[d].current = drives_[d].current;
  }
  drives_ = std::move(drives);
}

int HostDisks::DriveStatus(int driveNumber) {
  if (driveNumber < 1 || driveNumber > 26 || drives_[driveNumber].root.empty()) return 15;
  return drives_[driveNumber].removable ? 0 : 1;
}

std::string HostDisks::DriveRoot(int driveNumber) const {
  if (driveNumber < 1 || driveNumber > 26) return {};
  return drives_[driveNumber].root;
}

std::string HostDisks::CurrentDirectory(int driveNumber) const {
  if (DriveRoot(driveNumber).empty()) return {};
  std::string text = "\\";
  for (const std::string& name : drives_[driveNumber].current) text += name + "\\";
  return text;
}

int HostDisks::Resolve(const std::string& dosPath, Last last, Resolved& resolved) const {
  std::string_view rest = dosPath;
  int number = kDriveC;
  if (rest.size() >= 2 && rest[1] == ':') {
    char letter = rest[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return kErrorBadFileName;
    number = letter - 'A' + 1;
    rest.remove_prefix(2);
  }
  if (rest.find('\0') != std::string_view::npos) return kErrorBadFileName;
  const Drive& drive = drives_[number];
  if (drive.root.empty()) return kErrorDeviceNotReady;
  if (!IsDirectory(drive.root)) return drive.removable ? kErrorDiskNotReady : kErrorPathNotFound;

  std::vector<std::string> names;
  if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) names = drive.current;
  for (std::string& name : SplitDosPath(rest)) {
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    names.push_back(std::move(name));
  }

  std::string host = drive.root;
  std::vector<HostEntry> entries;
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool isLast = i + 1 == names.size();
    int error = ReadHostDirectory(host, entries);
    if (error != 0) return error;
    std::string wanted = UpperCaseDosName(names[i]);
    const HostEntry* found = nullptr;
    for (const HostEntry& entry : entries) {
      if (entry.shortName == wanted) {
        found = &entry;
        break;
      }
    }
    std::string hostName;
    bool spelled = ToHostName(names[i], hostName);
    // A long name typed as the host spells it finds its entry too.
    if (found == nullptr && spelled) {
      for (const HostEntry& entry : entries) {
        if (entry.hostName == hostName) {
          found = &entry;
          break;
        }
      }
    }
    if (found != nullptr) {
      if (!isLast && !found->directory) return kErrorPathNotFound;
      host += "/" + found->hostName;
      names[i] = found->shortName;
    } else if (isLast && last == Last::MayBeNew) {
      if (!spelled) return kErrorBadFileName;
      host += "/" + hostName;
    } else {
      return kErrorPathNotFound;
    }
  }
  resolved.hostPath = std::move(host);
  resolved.driveNumber = number;
  resolved.dosNames = std::move(names);
  return 0;
}

int HostDisks::ListDirectory(const std::string& dosDirectory, std::vector<DiskEntry>& entries) {
  entries.clear();
  Resolved resolved;
  int error = Resolve(dosDirectory, Last::MustExist, resolved);
  if (error != 0) return error;
  if (!IsDirectory(resolved.hostPath)) return kErrorPathNotFound;
  std::vector<HostEntry> hostEntries;
  error = ReadHostDirectory(resolved.hostPath, hostEntries);
  if (error != 0) return error;

  std::size_t textLength = DirectoryTextLength(resolved.dosNames);
  if (!resolved.dosNames.empty()) {
    entries.push_back(DiskEntry{".", true, {}});
    entries.push_back(DiskEntry{"..", true, {}});
  }
  TextConverter toShiftJis("CP932", "UTF-8");
  for (HostEntry& entry : hostEntries) {
    if (entry.directory && textLength + entry.shortName.size() + 1 > kMaxDirectoryText) continue;
    entries.push_back(DiskEntry{std::move(entry.shortName), entry.directory,
                                ShownName(toShiftJis, entry.hostName)});
  }
  return 0;
}

int HostDisks::ChangeDirectory(const std::string& dosPath) {
  Resolved resolved;
  int error = Resolve(dosPath, Last::MustExist, resolved);
  if (error != 0) return error;
  if (!IsDirectory(resolved.hostPath)) return kErrorPathNotFound;
  if (DirectoryTextLength(resolved.dosNames) > kMaxDirectoryText) return kErrorPathNotFound;
  error = CheckHostDirectory(resolved.hostPath);
  if (error != 0) return error;
  drives_[resolved.driveNumber].current = std::move(resolved.dosNames);
  return 0;
}

int HostDisks::HostPath(const std::string& name, std::string& hostPath) {
  if (name.empty()) return kErrorBadFileName;
  if (name[0] == '/') {
    hostPath = name;
    return 0;
  }
  Resolved resolved;
  int error = Resolve(name, Last::MayBeNew, resolved);
  if (error != 0) return error;
  hostPath = std::move(resolved.hostPath);
  return 0;
}

}  // namespace tenji
