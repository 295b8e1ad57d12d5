#include "formats/base_reader.hh"

#include "formats/braille_ascii.hh"
#include "platform/base/int16.hh"

namespace tenji {
namespace {

constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kEndOfFile = 26;

}  // namespace

PageResult ReadBasePage(PageReading& reading, std::uint32_t position, bool printIt) {
  DocumentChannel& document = reading.document;
  PageSink& sink = reading.sink;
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
      if (printIt && column != 0) sink.EndLine();
      column = 0;
      ++line;
      if (line == kBaseLinesPerPage) return {position, false};
      if (position >= length) return {position, false};
    } else if (printIt && byte != kLineFeed) {
      sink.Cell(column, line, BrailleAsciiCell(byte));
      column = Add16(reading.trap, column, 1);
    }

    if (sink.AbortConfirmed()) return {position, true};
  }
}

}  // namespace tenji
