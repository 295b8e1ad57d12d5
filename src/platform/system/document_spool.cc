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
#include "platform/system/termination_signal.hh"
#include "platform/system/write_all.hh"

namespace tenji {
namespace {

constexpr std::uint64_t kLargestReserve = 64ull * 1024 * 1024;
// Document positions are 32-bit and 1-based.
constexpr std::uint64_t kLargestDocument = 0xFFFFFFFEull;

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

struct DiskRoom {
  std::uint64_t free = kLargestDocument + kLargestReserve;
  std::uint64_t size = kLargestDocument;
};

DiskRoom RoomOf(int fd) {
  struct statvfs info {};
  if (::fstatvfs(fd, &info) != 0) return {};
  return {std::uint64_t{info.f_bavail} * info.f_frsize, std::uint64_t{info.f_blocks} * info.f_frsize};
}

int Copy(int from, int to) {
  const DiskRoom room = RoomOf(to);
  std::uint64_t copied = 0;
  std::vector<char> buffer(64 * 1024);
  // A job cancelled while its document still arrives ends now, not at the document's end: a
  // read that would wait waits for input or the signal. A descriptor that does not wait itself
  // is read first, as a FIFO that never had a writer reads as empty but is never ready.
  const bool waitsItself = (::fcntl(from, F_GETFL) & O_NONBLOCK) == 0;
  for (;;) {
    if (waitsItself && !WaitReadableUnlessTerminated(from)) return kErrorIoDevice;
    ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitReadableUnlessTerminated(from)) return kErrorIoDevice;
      continue;
    }
    if (n < 0) return ErrorNumberForErrno(errno, Access::Reading);
    if (n == 0) return 0;
    copied += static_cast<std::uint64_t>(n);
    if (copied > kLargestDocument || copied + SpoolReserve(copied, room.size) > room.free)
      return kErrorDiskFull;
    WriteAllOutcome written = WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    if (!written.complete)
      return written.failure != 0 ? ErrorNumberForErrno(written.failure, Access::Writing)
                                  : kErrorDiskFull;
  }
}

}  // namespace

std::uint64_t SpoolReserve(std::uint64_t copied, std::uint64_t diskSize) {
  return std::min({copied, diskSize / 16, kLargestReserve});
}

SpoolOutcome MakePrivateFile() {
  const std::string folder = TemporaryFolder();
  std::string pattern = folder + "/tenjiplot-XXXXXX";
  OwnedFd fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (!fd.Valid()) {
    // The file is new: what is missing can only be the folder.
    int error = errno == ENOENT ? kErrorPathNotFound : ErrorNumberForErrno(errno, Access::Writing);
    return {OwnedFd(), error, folder};
  }
  ::unlink(pattern.c_str());
  return {std::move(fd), 0, folder};
}

SpoolOutcome SpoolToPrivateFile(int from) {
  SpoolOutcome made = MakePrivateFile();
  if (made.error != 0) return made;
  if (int error = Copy(from, made.fd.Get()); error != 0) return {OwnedFd(), error, made.folder};
  return made;
}

}  // namespace tenji
