#include "app/cups_format.hh"

#include "formats/base_reader.hh"
#include "formats/bes_reader.hh"

namespace tenji {

SniffedFormat SniffDocumentFormat(DocumentChannel& document) {
  SniffedFormat sniffed;
  BesHeaderCheck bes = CheckBesHeader(document);
  sniffed.besMarks = bes.marksRead;
  BaseHeaderCheck base = CheckBaseHeader(document);
  sniffed.baseMark = base.markRead;
  if (bes.valid)
    sniffed.format = DocumentFormat::Bes;
  else if (base.valid)
    sniffed.format = DocumentFormat::Base;
  return sniffed;
}

}  // namespace tenji
