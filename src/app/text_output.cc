#include "app/text_output.hh"

#include <langinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

const char* TerminalCodeSet() {
  const char* codeSet = nl_langinfo(CODESET);
  if (codeSet == nullptr || std::strcmp(codeSet, "ANSI_X3.4-1968") == 0 || *codeSet == '\0')
    return "UTF-8";
  return codeSet;
}

}  // namespace

std::string ForTerminal(std::string_view sjis) { return ShiftJisTo(sjis, TerminalCodeSet()); }

std::string ShowBytes(std::string_view bytes) {
  std::string shown;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (lead && trail >= 0x40 && trail != 0x7F && trail <= 0xFC) {
      shown += ForTerminal(bytes.substr(i, 2));
      ++i;
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      shown += ForTerminal(bytes.substr(i, 1));
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

void WriteToStandardError(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace tenji
