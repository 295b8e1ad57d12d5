#include "app/common/sniffed_format.hh"

#include "translate/text_decoding.hh"

namespace tenji {

SniffedFormat SniffDocumentFormat(DocumentChannel& document) {
  SniffedFormat sniffed = SniffBrailleFormat(document);
  if (!sniffed.format && LooksLikeText(SniffedStart(document))) sniffed.format = DocumentFormat::Text;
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
