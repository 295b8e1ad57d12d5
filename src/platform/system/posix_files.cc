#include "platform/system/posix_files.hh"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/error_numbers.hh"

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

Opened<ReadableFile> PosixFileSystem::OpenForReading(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {nullptr, ErrorNumberForErrno(errno, Access::Reading)};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    int error = S_ISDIR(info.st_mode) ? kErrorBadFileName : ErrorNumberForErrno(errno, Access::Reading);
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
  if (fd < 0) return {nullptr, ErrorNumberForErrno(errno, Access::Writing)};
  return {std::make_unique<FdSink>(fd, true), 0};
}

bool NameTheSameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace tenji
