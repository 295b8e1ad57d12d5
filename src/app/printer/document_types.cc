#include "app/printer/document_types.hh"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "app/common/document_formats.hh"
#include "app/common/sniffed_format.hh"
#include "platform/base/error_trap.hh"

namespace tenji {
namespace {

// The first bytes of a document, read as the format check reads a file: bytes past the end
// read as zero.
class HeaderBytes : public ReadableFile {
 public:
  HeaderBytes(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  ReadOutcome ReadAt(std::uint64_t offset, char* into, std::size_t size) override {
    if (offset >= size_) return {0, 0};
    std::size_t count = std::min<std::size_t>(size, size_ - static_cast<std::size_t>(offset));
    std::memcpy(into, bytes_ + offset, count);
    return {count, 0};
  }
  LengthOutcome Length() override { return {size_, 0}; }

 private:
  const unsigned char* bytes_;
  std::size_t size_;
};

}  // namespace

std::optional<DocumentFormat> SniffDocumentBytes(const unsigned char* bytes, std::size_t size) {
  HeaderBytes header(bytes, size);
  ErrorTrap trap = [](const ErrorReport& error) { throw JobAbandoned{error}; };
  try {
    DocumentChannel channel(header, trap);
    return SniffDocumentFormat(channel).format;
  } catch (const JobAbandoned&) {
    return std::nullopt;
  }
}

const char* MimeTypeOf(DocumentFormat format) {
  // The names of the table are literals, so their text ends in a zero byte.
  return NamesOf(format).mimeType.data();
}

std::optional<DocumentFormat> FormatOfMimeType(std::string_view mimeType) {
  return FormatOfMimeTypeName(mimeType);
}

}  // namespace tenji
