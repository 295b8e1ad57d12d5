#include "formats/document_header.hh"

namespace tenji {
namespace {

constexpr std::string_view kBesMarks = "%BET400%53322";
constexpr std::string_view kBaseMark = "3222";

}  // namespace

HeaderCheck CheckBesHeader(DocumentChannel& document) {
  HeaderCheck check;
  check.marksRead = document.ReadBytesAt(1, 8) + document.ReadBytesAt(22, 5);
  check.valid = check.marksRead == kBesMarks;
  return check;
}

HeaderCheck CheckBaseHeader(DocumentChannel& document) {
  HeaderCheck check;
  check.marksRead = document.ReadBytesAt(509, 4);
  check.valid = check.marksRead == kBaseMark;
  return check;
}

HeaderCheck CheckHeader(DocumentChannel& document, DocumentFormat format) {
  return format == DocumentFormat::Bes ? CheckBesHeader(document) : CheckBaseHeader(document);
}

bool HasDocumentMarks(std::string_view firstBytes) {
  const auto at = [&](std::size_t position, std::size_t count) {
    return firstBytes.size() >= position - 1 + count ? firstBytes.substr(position - 1, count)
                                                     : std::string_view();
  };
  const bool bes = at(1, 8) == kBesMarks.substr(0, 8) && at(22, 5) == kBesMarks.substr(8);
  return bes || at(509, 4) == kBaseMark;
}

std::string_view ExpectedMarks(DocumentFormat format) {
  return format == DocumentFormat::Bes ? kBesMarks : kBaseMark;
}

}  // namespace tenji
