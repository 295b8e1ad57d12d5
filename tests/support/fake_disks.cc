#include "support/fake_disks.hh"

#include <stdexcept>

#include "platform/base/dos_names.hh"
#include "platform/base/shift_jis.hh"

namespace tenji::testing {

FakeDisks& FakeDisks::Drive(char letter, int status) {
  statuses_[letter] = status;
  std::string root = std::string(1, letter) + ":\\";
  directories_.try_emplace(root);
  return *this;
}

FakeDisks& FakeDisks::Add(const std::string& utf8DosPath) {
  std::string path = UpperCaseDosName(ToShiftJis(utf8DosPath));
  if (path.size() < 3 || path[1] != ':' || statuses_.count(path[0]) == 0)
    throw std::invalid_argument("FakeDisks::Add needs a declared drive: " + utf8DosPath);
  std::vector<std::string> names = SplitDosPath(path.substr(3));
  bool isDirectory = names.back().empty();
  if (isDirectory) names.pop_back();
  std::string directory = path.substr(0, 3);
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool last = i + 1 == names.size();
    bool entryIsDirectory = !last || isDirectory;
    std::vector<DiskEntry>& entries = directories_[directory];
    // A set of the names beside the list, so that folders of tens of thousands fill quickly.
    if (names_[directory].insert(names[i]).second)
      entries.push_back(DiskEntry{names[i], entryIsDirectory, {}});
    if (entryIsDirectory) {
      directory += names[i] + "\\";
      if (directories_.try_emplace(directory).second) {
        directories_[directory].push_back(DiskEntry{".", true, {}});
        directories_[directory].push_back(DiskEntry{"..", true, {}});
      }
    }
  }
  return *this;
}

int FakeDisks::DriveStatus(int driveNumber) {
  auto found = statuses_.find(static_cast<char>(64 + driveNumber));
  if (driveNumber < 1 || driveNumber > 26 || found == statuses_.end()) return 15;
  return found->second;
}

std::string FakeDisks::DirectoryKey(const std::string& sjisDosDirectory) {
  std::string key = UpperCaseDosName(sjisDosDirectory);
  if (!EndsWithBackslash(key)) key += '\\';
  return key;
}

int FakeDisks::ListDirectory(const std::string& dosDirectory, std::vector<DiskEntry>& entries) {
  listings.push_back(dosDirectory);
  entries.clear();
  auto found = directories_.find(DirectoryKey(dosDirectory));
  if (found == directories_.end()) return 76;
  entries = found->second;
  return 0;
}

int FakeDisks::ChangeDirectory(const std::string& dosPath) {
  changes.push_back(dosPath);
  if (!changeFailures.empty()) {
    int error = changeFailures.front();
    changeFailures.pop_front();
    if (error != 0) return error;
  }
  std::string key = DirectoryKey(dosPath);
  if (key.size() < 3 || statuses_.count(key[0]) == 0) return 68;
  if (directories_.count(key) == 0) return 76;
  current[key[0]] = key.substr(2);
  return 0;
}

int FakeDisks::HostPath(const std::string& name, std::string& hostPath) {
  if (name.empty()) return 64;
  if (name[0] == '/') {
    hostPath = name;
    return 0;
  }
  std::string path = name;
  if (path.size() < 2 || path[1] != ':') {
    auto c = current.find('C');
    path = "C:" + (c == current.end() ? std::string("\\") : c->second) + path;
  }
  std::string upper = UpperCaseDosName(path);
  hostPath = hostRoot + "/" + upper.substr(0, 1);
  for (const std::string& part : SplitDosPath(upper.substr(2)))
    if (!part.empty()) hostPath += "/" + part;
  return 0;
}

}  // namespace tenji::testing
