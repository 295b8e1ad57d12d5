#include "app/common/sniffed_format.hh"

#include "formats/document_header.hh"

namespace tenji {

SniffedFormat SniffDocumentFormat(DocumentChannel& document) {
  SniffedFormat sniffed;
  HeaderCheck bes = CheckBesHeader(document);
  sniffed.besMarks = bes.marksRead;
  HeaderCheck base = CheckBaseHeader(document);
  sniffed.baseMark = base.marksRead;
  if (bes.valid)
    sniffed.format = DocumentFormat::Bes;
  else if (base.valid)
    sniffed.format = DocumentFormat::Base;
  return sniffed;
}

}  // namespace tenji
