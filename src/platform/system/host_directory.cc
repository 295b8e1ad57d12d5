#include "platform/system/host_directory.hh"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/system/errno_mapping.hh"
#include "platform/system/short_names.hh"

namespace tenji {

namespace {

int OpenFailure(int error) {
  if (error == ENOENT || error == ENOTDIR) return kErrorPathNotFound;
  return ErrorNumberForErrno(error, Access::Reading);
}

}  // namespace

int CheckHostDirectory(const std::string& hostDirectory) {
  DIR* folder = ::opendir(hostDirectory.c_str());
  if (folder == nullptr) return OpenFailure(errno);
  ::closedir(folder);
  return 0;
}

int ReadHostDirectory(const std::string& hostDirectory, std::vector<HostEntry>& entries) {
  entries.clear();
  DIR* folder = ::opendir(hostDirectory.c_str());
  if (folder == nullptr) return OpenFailure(errno);
  int folderFd = ::dirfd(folder);
  // readdir reports its own failure only through errno, which the stat of a dangling link
  // below also sets: it is cleared before every call.
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(folder);
    if (entry == nullptr) break;
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    bool directory = false;
    if (entry->d_type == DT_DIR) {
      directory = true;
    } else if (entry->d_type != DT_REG) {
      if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
      struct stat info {};
      if (::fstatat(folderFd, entry->d_name, &info, 0) != 0) continue;
      if (S_ISDIR(info.st_mode)) {
        directory = true;
      } else if (!S_ISREG(info.st_mode)) {
        continue;
      }
    }
    entries.push_back(HostEntry{std::move(name), {}, directory});
  }
  int readError = errno;
  ::closedir(folder);
  if (readError != 0) {
    entries.clear();
    return ErrorNumberForErrno(readError, Access::Reading);
  }

  std::sort(entries.begin(), entries.end(),
            [](const HostEntry& a, const HostEntry& b) { return a.hostName < b.hostName; });
  std::vector<std::string> hostNames;
  hostNames.reserve(entries.size());
  for (const HostEntry& entry : entries) hostNames.push_back(entry.hostName);
  std::vector<std::string> shortNames = ShortNamesFor(hostNames);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].shortName = std::move(shortNames[i]);
  std::erase_if(entries, [](const HostEntry& entry) { return entry.shortName.empty(); });
  return 0;
}

}  // namespace tenji
