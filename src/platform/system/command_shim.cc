#include "platform/system/command_shim.hh"

#include <unistd.h>

#include <string>

#include "platform/base/ascii_case.hh"
#include "platform/system/terminal_restore.hh"
#include "platform/system/write_all.hh"

namespace tenji {
namespace {

std::string Normalised(std::string_view commandLine) {
  std::string text;
  for (char c : commandLine) {
    if (c == ' ' || c == '\t') {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += AsciiUpper(c);
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

int RunCommandLine(std::string_view commandLine) {
  if (Normalised(commandLine) != "CHCP 437") return 1;
  RestoreTerminalNow();
  if (isatty(STDOUT_FILENO) == 1) {
    // ASCII into G0 and G0 in use: undoes any line-drawing character set left switched on.
    WriteAll(STDOUT_FILENO, "\x1b(B\x0f");
  }
  return 0;
}

}  // namespace tenji
