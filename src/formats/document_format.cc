#include "formats/document_format.hh"

#include "platform/base/ascii_case.hh"

namespace tenji {

DocumentFormat FormatOfFileName(std::string_view fileName) {
  return fileName.ends_with("BES") ? DocumentFormat::Bes : DocumentFormat::Base;
}

DocumentFormat FormatOfDocumentPath(std::string_view path) {
  return path.size() >= 4 && AsciiUpper(path.substr(path.size() - 4)) == ".BES"
             ? DocumentFormat::Bes
             : DocumentFormat::Base;
}

}  // namespace tenji
