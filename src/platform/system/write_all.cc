#include "platform/system/write_all.hh"

#include <unistd.h>

#include <cerrno>

namespace tenji {

WriteAllOutcome WriteAll(int fd, std::string_view bytes) {
  WriteAllOutcome outcome;
  while (outcome.written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + outcome.written, bytes.size() - outcome.written);
    if (n > 0) {
      outcome.written += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    outcome.failure = n < 0 ? errno : 0;
    return outcome;
  }
  outcome.complete = true;
  return outcome;
}

}  // namespace tenji
