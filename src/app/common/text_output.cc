#include "app/common/text_output.hh"

#include <cstdio>

#include "app/common/convert_job.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {

std::string ForTerminal(std::string_view sjis) { return ShiftJisTo(sjis, LocaleCodeSet()); }

std::string ShowBytes(std::string_view bytes) {
  std::string shown;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (IsShiftJisLeadByte(byte) && trail >= 0x40 && trail != 0x7F && trail <= 0xFC) {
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

int WriteProgramText(std::string_view program, std::string_view text) {
  WriteOutcome outcome = StandardOutputSink()->Write(text);
  if (outcome.error == 0) return 0;
  WriteToStandardError(std::string(program) + ": cannot write the output standard output: " +
                       ErrorText(outcome.error) + "\n");
  return 1;
}

}  // namespace tenji
