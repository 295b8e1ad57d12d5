#include "formats/base_reader.hh"

#include "console/abort_poll.hh"
#include "formats/braille_ascii.hh"
#include "job/emboss.hh"
#include "platform/base/int16.hh"

namespace tenji {
namespace {

constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kEndOfFile = 26;

}  // namespace

BaseHeaderCheck CheckBaseHeader(DocumentChannel& document) {
  BaseHeaderCheck check;
  check.markRead = document.ReadBytesAt(509, 4);
  check.valid = check.markRead == "3222";
  return check;
}

PageResult ReadBasePage(JobContext& job, std::uint32_t position, bool printIt) {
  DocumentChannel& document = job.document;
  const std::uint32_t length = document.Length();
  std::int16_t column = 0;
  std::int16_t line = 0;
  for (;;) {
    // A last line without carriage return or end-of-file mark ends the page at the file's end.
    if (position > length) return {position, false};
    std::uint8_t byte = document.ReadByteAt(position);
    ++position;

    if (byte == kEndOfFile) return {position, false};
    if (byte == kCarriageReturn) {
      if (printIt && column != 0) job.plotter.WriteLineEnd();
      column = 0;
      ++line;
      if (line == kBaseLinesPerPage) return {position, false};
      if (position >= length) return {position, false};
    } else if (printIt && byte != kLineFeed) {
      EmbossCell(job, column, line, BrailleAsciiCell(byte));
      column = Add16(job.trap, column, 1);
    }

    if (AbortPoll(job.console) == Answer::Yes) return {position, true};
  }
}

}  // namespace tenji
