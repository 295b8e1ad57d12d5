#include "app/common/text_output.hh"

#include <cstdio>

#include "app/common/convert_job.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {

std::string ForTerminal(std::string_view sjis) { return ShiftJisTo(sjis, LocaleCodeSet()); }

namespace {

// Bytes as text in `codeSet`: Shift-JIS characters converted, printable ASCII as it is unless
// `escapeAlso` names it, anything else escaped by `escape`.
std::string Show(std::string_view bytes, const char* codeSet, std::string_view escapeAlso,
                 const char* escapeFormat) {
  std::string shown;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (IsShiftJisLeadByte(byte) && trail >= 0x40 && trail != 0x7F && trail <= 0xFC) {
      shown += ShiftJisTo(bytes.substr(i, 2), codeSet);
      ++i;
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      shown += ShiftJisTo(bytes.substr(i, 1), codeSet);
    } else if (byte >= 0x20 && byte < 0x7F &&
               escapeAlso.find(static_cast<char>(byte)) == std::string_view::npos) {
      shown += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, escapeFormat, byte);
      shown += escaped;
    }
  }
  return shown;
}

}  // namespace

std::string ShowBytes(std::string_view bytes) {
  return Show(bytes, LocaleCodeSet(), "", "\\x%02X");
}

std::string ShowBytesForLog(std::string_view bytes) {
  return Show(bytes, "UTF-8", "<>\\", "<%02X>");
}

int WriteProgramText(std::string_view program, std::string_view text) {
  WriteOutcome outcome = StandardOutputSink()->Write(text);
  if (outcome.error == 0) return 0;
  WriteToStandardError(std::string(program) + ": cannot write the output standard output: " +
                       ErrorText(outcome.error) + "\n");
  return 1;
}

}  // namespace tenji
