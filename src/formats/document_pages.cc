#include "formats/document_pages.hh"

#include "formats/base_reader.hh"
#include "formats/bes_reader.hh"

namespace tenji {

std::uint32_t FirstPagePosition(DocumentFormat format) {
  return format == DocumentFormat::Bes ? kBesFirstPagePosition : kBaseFirstPagePosition;
}

PageResult ReadPageOf(DocumentFormat format, PageReading& reading, std::uint32_t position,
                      bool printIt) {
  return format == DocumentFormat::Bes ? ReadBesPage(reading, position, printIt)
                                       : ReadBasePage(reading, position, printIt);
}

}  // namespace tenji
