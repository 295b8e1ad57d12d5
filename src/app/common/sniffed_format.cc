#include "app/common/sniffed_format.hh"

#include <algorithm>

#include "formats/brf_reader.hh"
#include "formats/document_header.hh"
#include "formats/pef_reader.hh"
#include "formats/unicode_braille_reader.hh"
#include "translate/text_decoding.hh"

namespace tenji {
namespace {

// How much of a document's start the telling of its format looks at.
constexpr std::uint32_t kLookedAt = 4096;

// Braille ASCII with its line ends and at least one form feed or end mark: plain English text
// would pass the bytes, but hardly ever holds a form feed, and a BASE document with a damaged
// mark holds none either, so neither is taken for BRF.
bool LooksLikeBrf(std::string_view bytes) {
  if (bytes.empty()) return false;
  bool pageEnd = false;
  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == '\f' || byte == 0x1A) {
      pageEnd = true;
      continue;
    }
    if (byte != '\r' && byte != '\n' && BrfCell(byte) < 0) return false;
  }
  return pageEnd;
}

}  // namespace

SniffedFormat SniffDocumentFormat(DocumentChannel& document) {
  SniffedFormat sniffed;
  HeaderCheck bes = CheckBesHeader(document);
  sniffed.besMarks = bes.marksRead;
  HeaderCheck base = CheckBaseHeader(document);
  sniffed.baseMark = base.marksRead;
  if (bes.valid) {
    sniffed.format = DocumentFormat::Bes;
  } else if (base.valid) {
    sniffed.format = DocumentFormat::Base;
  } else {
    const std::string start = document.ReadBytesAt(1, std::min(kLookedAt, document.Length()));
    if (LooksLikePef(start))
      sniffed.format = DocumentFormat::Pef;
    else if (LooksLikeUnicodeBraille(start))
      sniffed.format = DocumentFormat::UnicodeBraille;
    else if (LooksLikeBrf(start))
      sniffed.format = DocumentFormat::Brf;
    else if (LooksLikeText(start))
      sniffed.format = DocumentFormat::Text;
  }
  return sniffed;
}

DocumentFormat SniffedFormatOr(FileSystem& files, const std::string& path, DocumentFormat otherwise) {
  Opened<ReadableFile> opened = files.OpenForReading(path);
  if (opened.error != 0) return otherwise;
  ErrorTrap trap = [](const ErrorReport& error) { throw JobAbandoned{error}; };
  try {
    DocumentChannel document(*opened.channel, trap);
    return SniffDocumentFormat(document).format.value_or(otherwise);
  } catch (const JobAbandoned&) {
    return otherwise;
  }
}

DocumentFormat TextOrBraille(FileSystem& files, const std::string& path) {
  return SniffedFormatOr(files, path, DocumentFormat::Text);
}

}  // namespace tenji
