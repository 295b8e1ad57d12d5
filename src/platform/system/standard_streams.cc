#include "platform/system/standard_streams.hh"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <cstring>

#include "platform/system/posix_files.hh"

namespace tenji {

void KeepStandardStreamsOccupied() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    // open() takes the lowest free descriptor, which is this one while the lower ones are held.
    int opened = ::open("/dev/null", O_RDONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

const char* LocaleCodeSet() {
  const char* codeSet = nl_langinfo(CODESET);
  if (codeSet == nullptr || std::strcmp(codeSet, "ANSI_X3.4-1968") == 0 || *codeSet == '\0')
    return "UTF-8";
  return codeSet;
}

void WriteToStandardError(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

std::unique_ptr<ByteSink> StandardOutputSink() { return std::make_unique<FdSink>(STDOUT_FILENO); }

}  // namespace tenji
