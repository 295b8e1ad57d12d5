#include "formats/format_sniffing.hh"

#include <algorithm>

#include "formats/brf_reader.hh"
#include "formats/document_header.hh"
#include "formats/pef_reader.hh"
#include "formats/unicode_braille_reader.hh"

namespace tenji {

std::string SniffedStart(DocumentChannel& document) {
  return document.ReadBytesAt(1, std::min(kSniffedLength, document.Length()));
}

SniffedFormat SniffBrailleFormat(DocumentChannel& document) {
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
    const std::string start = SniffedStart(document);
    if (LooksLikePef(start))
      sniffed.format = DocumentFormat::Pef;
    else if (LooksLikeUnicodeBraille(start))
      sniffed.format = DocumentFormat::UnicodeBraille;
    else if (LooksLikeBrf(start))
      sniffed.format = DocumentFormat::Brf;
  }
  return sniffed;
}

}  // namespace tenji
