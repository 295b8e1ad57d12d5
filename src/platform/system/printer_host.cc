#include "platform/system/printer_host.hh"

#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace tenji {
namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// A ttyS node exists for every possible UART; only one with a port behind it takes settings.
bool SerialLineAnswers(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == EACCES || errno == EBUSY;
  termios line{};
  bool answers = ::tcgetattr(fd, &line) == 0;
  ::close(fd);
  return answers;
}

void ListInto(const std::string& folder, std::vector<PortNode>& nodes, bool usbFolder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const std::string path = folder + "/" + name;
    if (!IsCharacterDevice(path)) continue;
    if (usbFolder) {
      if (StartsWith(name, "lp")) nodes.push_back({path, false});
    } else if (StartsWith(name, "ttyUSB") || StartsWith(name, "ttyACM")) {
      nodes.push_back({path, true});
    } else if (StartsWith(name, "ttyS")) {
      if (SerialLineAnswers(path)) nodes.push_back({path, true});
    } else if (StartsWith(name, "lp") && name.size() > 2 &&
               std::all_of(name.begin() + 2, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      nodes.push_back({path, false});
    }
  }
  ::closedir(dir);
}

}  // namespace

std::string MakePrivateDirectory(const std::string& path, int& error) {
  error = 0;
  if (path.empty()) {
    error = ENOENT;
    return {};
  }
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = errno;
      return {};
    }
    if (slash == std::string::npos) break;
  }
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) {
    error = errno;
    return {};
  }
  struct stat info {};
  if (::stat(resolved, &info) != 0 || !S_ISDIR(info.st_mode)) {
    error = ENOTDIR;
    return {};
  }
  return resolved;
}

unsigned OpenFolderMode(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return 0;
  const unsigned mode = info.st_mode & 07777;
  return (mode & (S_IXGRP | S_IXOTH)) != 0 ? mode : 0;
}

std::string ResolvedPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return {};
  return resolved;
}

bool LocalSocketAnswers(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool answers = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return answers;
}

bool RunsAsRoot() { return ::geteuid() == 0; }

int RealUserId() { return static_cast<int>(::getuid()); }

void SetEnvironmentVariable(const std::string& name, const std::string& value) {
  ::setenv(name.c_str(), value.c_str(), 1);
}

std::string EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

bool IsCharacterDevice(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

std::string DeviceOpenProblem(const std::string& uri) {
  std::string path;
  if (uri.starts_with("file://")) path = uri.substr(7);
  else if (uri.starts_with("file:")) path = uri.substr(5);
  else if (uri.starts_with("serial:") || uri.starts_with("parallel:"))
    path = uri.substr(uri.find(':') + 1, uri.find('?') == std::string::npos ? std::string::npos
                                                                             : uri.find('?') - uri.find(':') - 1);
  else if (uri.starts_with("usb:")) return "the USB embosser is not connected or not switched on";
  else return {};
  if (const std::size_t query = path.find('?'); query != std::string::npos) path.resize(query);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return path + " is a folder";
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return path + ": " + std::strerror(errno);
  ::close(fd);
  return {};
}

bool WriteMarkerFile(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                       ::fsync(fd) == 0;
  ::close(fd);
  return written;
}

std::string ReadMarkerFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buffer[64];
  const ssize_t count = ::read(fd, buffer, sizeof(buffer));
  ::close(fd);
  return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

namespace {
sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}
}  // namespace

void BlockServerStopSignals() {
  sigset_t set = StopSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int WaitForServerStopSignal() {
  sigset_t set = StopSignals();
  int signal = 0;
  while (sigwait(&set, &signal) != 0) {
  }
  return signal;
}

PathKind KindOfPath(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return PathKind::Missing;
  if (S_ISDIR(info.st_mode)) return PathKind::Folder;
  if (S_ISREG(info.st_mode)) return PathKind::File;
  if (S_ISCHR(info.st_mode)) return PathKind::CharacterDevice;
  return PathKind::Other;
}

int CurrentProcessId() { return static_cast<int>(::getpid()); }

bool ProcessRuns(int pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

bool AskProcessToEnd(int pid) { return pid > 0 && ::kill(pid, SIGTERM) == 0; }

bool ReplaceFileText(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".new";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

std::string SmallFileText(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  char buffer[256];
  const ssize_t count = ::read(fd, buffer, sizeof(buffer));
  ::close(fd);
  return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : "";
}

std::string LocalTimeText(long long secondsSinceEpoch) {
  const std::time_t when = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return "";
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

void RemoveFileOrFolder(const std::string& path) {
  if (DIR* dir = ::opendir(path.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ::unlink((path + "/" + name).c_str());
    }
    ::closedir(dir);
    ::rmdir(path.c_str());
    return;
  }
  ::unlink(path.c_str());
}

std::vector<PortNode> ListPortNodes(const std::string& deviceDirectory) {
  std::vector<PortNode> nodes;
  ListInto(deviceDirectory, nodes, false);
  ListInto(deviceDirectory + "/usb", nodes, true);
  std::sort(nodes.begin(), nodes.end(),
            [](const PortNode& a, const PortNode& b) { return a.path < b.path; });
  return nodes;
}

}  // namespace tenji
