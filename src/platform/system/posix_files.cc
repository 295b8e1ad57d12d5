#include "platform/system/posix_files.hh"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/document_spool.hh"
#include "platform/system/errno_mapping.hh"

namespace tenji {
namespace {

class PosixReadableFile : public ReadableFile {
 public:
  explicit PosixReadableFile(int fd) : fd_(fd) {}
  ~PosixReadableFile() override { ::close(fd_); }
  PosixReadableFile(const PosixReadableFile&) = delete;
  PosixReadableFile& operator=(const PosixReadableFile&) = delete;

  ReadOutcome ReadAt(std::uint64_t offset, char* into, std::size_t size) override {
    for (;;) {
      ssize_t n = ::pread(fd_, into, size, static_cast<off_t>(offset));
      if (n >= 0) return {static_cast<std::size_t>(n), 0};
      if (errno == EINTR) continue;
      return {0, ErrorNumberForErrno(errno, Access::Reading)};
    }
  }

  LengthOutcome Length() override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return {0, ErrorNumberForErrno(errno, Access::Reading)};
    return {static_cast<std::uint64_t>(info.st_size), 0};
  }

 private:
  int fd_;
};

}  // namespace

PosixFileSystem::~PosixFileSystem() {
  for (auto& [path, fd] : spooled_) ::close(fd);
}

Opened<ReadableFile> PosixFileSystem::Spooled(const std::string& path, int from) {
  auto known = spooled_.find(path);
  if (known == spooled_.end()) {
    SpoolOutcome spool = SpoolToPrivateFile(from);
    if (spool.error != 0) return {nullptr, spool.error};
    known = spooled_.emplace(path, spool.fd).first;
  }
  int fd = ::fcntl(known->second, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return {nullptr, ErrorNumberForErrno(errno, Access::Reading)};
  return {std::make_unique<PosixReadableFile>(fd), 0};
}

Opened<ReadableFile> PosixFileSystem::OpenForReading(const std::string& path) {
  if (others_ == OtherDocuments::Spool) {
    if (spooled_.count(path) != 0) return Spooled(path, -1);
    if (path == "-") {
      struct stat info {};
      if (::fstat(STDIN_FILENO, &info) != 0) return {nullptr, ErrorNumberForErrno(errno, Access::Reading)};
      if (!S_ISREG(info.st_mode)) return Spooled(path, STDIN_FILENO);
      int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
      if (fd < 0) return {nullptr, ErrorNumberForErrno(errno, Access::Reading)};
      return {std::make_unique<PosixReadableFile>(fd), 0};
    }
  }
  // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {nullptr, ErrorNumberForErrno(errno, Access::Reading)};
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = ErrorNumberForErrno(errno, Access::Reading);
  else if (S_ISDIR(info.st_mode))
    error = kErrorBadFileName;
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    error = ErrorNumberForErrno(errno, Access::Reading);
  if (error == 0 && !S_ISREG(info.st_mode)) {
    if (others_ == OtherDocuments::Refuse) {
      error = kErrorBadFileMode;
    } else {
      Opened<ReadableFile> spooled = Spooled(path, fd);
      ::close(fd);
      return spooled;
    }
  }
  if (error != 0) {
    ::close(fd);
    return {nullptr, error};
  }
  return {std::make_unique<PosixReadableFile>(fd), 0};
}

FdSink::~FdSink() {
  if (owned_) ::close(fd_);
}

WriteOutcome FdSink::Write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    int error = n == 0 ? kErrorDeviceFault : ErrorNumberForErrno(errno, Access::Writing);
    return {done, error};
  }
  return {done, 0};
}

Opened<ByteSink> OpenOutputFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    // With O_CREAT the file itself may be missing; only a folder on the way can be.
    int error = errno == ENOENT ? kErrorPathNotFound : ErrorNumberForErrno(errno, Access::Writing);
    return {nullptr, error};
  }
  return {std::make_unique<FdSink>(fd, true), 0};
}

bool NameTheSameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace tenji
