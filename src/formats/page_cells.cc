#include "formats/page_cells.hh"

namespace tenji {

void PageCellRecorder::Cell(std::int16_t column, std::int16_t line, std::uint8_t cell) {
  if (column < 0 || line < 0) {
    ++lostCells;
    return;
  }
  const auto lineIndex = static_cast<std::size_t>(line);
  const auto columnIndex = static_cast<std::size_t>(column);
  if (page.lines.size() <= lineIndex) page.lines.resize(lineIndex + 1);
  BrailleLine& cells = page.lines[lineIndex];
  if (cells.size() <= columnIndex) cells.resize(columnIndex + 1, 0);
  cells[columnIndex] = cell;
}

void PageCellRecorder::Clear() {
  page.lines.clear();
  figures = 0;
  lostCells = 0;
}

}  // namespace tenji
