#include "platform/system/standard_streams.hh"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <cstring>

#include "platform/system/posix_files.hh"
#include "platform/system/write_all.hh"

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

void WriteToStandardError(std::string_view text) { WriteAll(STDERR_FILENO, text); }

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

std::unique_ptr<ByteSink> StandardOutputSink() { return std::make_unique<FdSink>(STDOUT_FILENO); }

}  // namespace tenji
