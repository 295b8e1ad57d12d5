#include "platform/system/document_spool.hh"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/errno_mapping.hh"
#include "platform/system/write_all.hh"

namespace tenji {
namespace {

// Left free for everybody else on the file system (the print spool among them).
constexpr std::uint64_t kReserve = 64ull * 1024 * 1024;
// Document positions are 32-bit and 1-based.
constexpr std::uint64_t kLargestDocument = 0xFFFFFFFEull;

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

std::uint64_t RoomFor(int fd) {
  struct statvfs info {};
  if (::fstatvfs(fd, &info) != 0) return kLargestDocument;
  std::uint64_t free = std::uint64_t{info.f_bavail} * info.f_frsize;
  return std::min(free > kReserve ? free - kReserve : 0, kLargestDocument);
}

int Copy(int from, int to) {
  const std::uint64_t room = RoomFor(to);
  std::uint64_t copied = 0;
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrorNumberForErrno(errno, Access::Reading);
    if (n == 0) return 0;
    copied += static_cast<std::uint64_t>(n);
    if (copied > room) return kErrorDiskFull;
    WriteAllOutcome written = WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    if (!written.complete)
      return written.failure != 0 ? ErrorNumberForErrno(written.failure, Access::Writing)
                                  : kErrorDiskFull;
  }
}

}  // namespace

SpoolOutcome SpoolToPrivateFile(int from) {
  std::string pattern = TemporaryFolder() + "/tenjiplot-XXXXXX";
  OwnedFd fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!fd.Valid()) return {OwnedFd(), ErrorNumberForErrno(errno, Access::Writing)};
  ::unlink(pattern.c_str());
  if (int error = Copy(from, fd.Get()); error != 0) return {OwnedFd(), error};
  return {std::move(fd), 0};
}

}  // namespace tenji
