#include "formats/brf_reader.hh"

#include <cstdio>

#include "formats/braille_ascii.hh"
#include "formats/text_pages.hh"

namespace tenji {
namespace {

TextUnit DecodeBrfByte(DocumentChannel& document, std::uint32_t& position) {
  if (position > document.Length()) return {};
  const std::uint8_t byte = document.ReadByteAt(position++);
  switch (byte) {
    case '\r': return {TextUnit::CarriageReturn};
    case '\n': return {TextUnit::LineFeed};
    case '\f': return {TextUnit::FormFeed};
    case 0x1A: return {TextUnit::EndMark};
    default: break;
  }
  const int cell = BrfCell(byte);
  if (cell >= 0) return {TextUnit::Cell, static_cast<BrailleCell>(cell)};
  char name[32];
  std::snprintf(name, sizeof name, "the byte 0x%02X", byte);
  return {TextUnit::Foreign, 0, name};
}

}  // namespace

int BrfCell(std::uint8_t byte) {
  if (byte >= 0x60 && byte <= 0x7E) byte = static_cast<std::uint8_t>(byte - 0x20);
  if (byte < 0x20 || byte > 0x5F) return -1;
  return BrailleAsciiCell(byte);
}

std::unique_ptr<BraillePageReader> OpenBrfReader(DocumentChannel& document) {
  return std::make_unique<TextPageReader>(document, 1, DecodeBrfByte, "Braille ASCII");
}

// Plain English text would pass the bytes, but hardly ever holds a form feed, and a BASE
// document with a damaged mark holds none either, so neither is taken for BRF.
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

}  // namespace tenji
