#include "app/printer/preview_cells.hh"

#include "formats/unicode_braille.hh"

namespace tenji {

void PreviewCells::PageBegins(const JobSettings&, int copy, int page, bool printIt) {
  current_ = copy == 1 && printIt ? page : 0;
  if (current_ != 0) pages_[current_] = BraillePage{};
}

void PreviewCells::CellDot(std::int16_t column, std::int16_t line, std::uint8_t cell, int, const EmbossedDot&) {
  // A cell outside the sheet has no place in the text either.
  if (current_ == 0 || column < 0 || line < 0 || column > 255 || line > 255) return;
  BraillePage& page = pages_[current_];
  if (page.lines.size() <= static_cast<std::size_t>(line)) page.lines.resize(line + 1);
  BrailleLine& cells = page.lines[line];
  if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(column + 1, 0);
  cells[column] = cell & kSixDots;
}

std::string PreviewCells::TextOf(int page) const {
  auto found = pages_.find(page);
  if (found == pages_.end()) return "";
  std::string text;
  for (const BrailleLine& line : found->second.lines) {
    for (BrailleCell cell : line) AppendBraillePattern(text, cell);
    text += '\n';
  }
  return text;
}

}  // namespace tenji
