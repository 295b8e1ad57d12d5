#include "formats/base_writer.hh"

#include "formats/base_reader.hh"
#include "formats/braille_ascii.hh"

namespace tenji {
namespace {

constexpr std::size_t kHeaderMarkOffset = 508;
constexpr std::size_t kSendThreshold = 64 * 1024;
constexpr char kEndOfFile = 26;

}  // namespace

void WriteWhole(ByteSink& sink, std::string_view bytes) {
  while (!bytes.empty()) {
    WriteOutcome outcome = sink.Write(bytes);
    if (outcome.error != 0) throw DocumentWriteFailed{outcome.error};
    bytes.remove_prefix(outcome.accepted);
  }
}

BaseDocumentWriter::BaseDocumentWriter(ByteSink& sink) : sink_(sink) {
  pending_.assign(kHeaderMarkOffset, ' ');
  pending_ += "3222\r\n";
}

void BaseDocumentWriter::WritePage(const BraillePage& page) {
  int onSheet = 0;
  for (const BrailleLine& line : page.lines) {
    if (onSheet == kBaseLinesPerPage) onSheet = 0;
    for (BrailleCell cell : line) pending_ += kBrailleAsciiTable[cell & kSixDots];
    pending_ += "\r\n";
    ++onSheet;
  }
  // A short page ends at the mark. An empty one gets a line first: a mark right after the
  // mark of the page before would sit at the end of the file, where the reader stops.
  if (page.lines.empty()) pending_ += "\r\n";
  if (page.lines.empty() || onSheet < kBaseLinesPerPage) pending_ += kEndOfFile;
  if (pending_.size() >= kSendThreshold) Send();
}

void BaseDocumentWriter::Finish() { Send(); }

void BaseDocumentWriter::Send() {
  std::string bytes;
  bytes.swap(pending_);
  WriteWhole(sink_, bytes);
}

}  // namespace tenji
