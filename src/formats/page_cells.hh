#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/braille_page.hh"
#include "formats/page_sink.hh"

namespace tenji {

// Takes what a reader hands over of a page as cells in lines, for writing the page again in a
// format of cells only: a cell lands at its column and line (blank cells fill in before it),
// figures are only counted, and nothing is asked of anyone. A cell left of the first column or
// above the first line has no place on the page and is counted as lost.
class PageCellRecorder final : public PageSink {
 public:
  void Cell(std::int16_t column, std::int16_t line, std::uint8_t cell) override;
  void EndLine() override {}
  void SelectPen(Pen) override {}
  bool DrawFigure(const Figure&, const std::vector<MaskRect>&, std::size_t) override {
    ++figures;
    return false;
  }
  bool AbortConfirmed() override { return false; }
  IndentSide AskIndent(std::int16_t, std::int16_t) override { return IndentSide::LineStart; }

  // Empties the page for the next one.
  void Clear();

  BraillePage page;
  int figures = 0;
  std::size_t lostCells = 0;
};

}  // namespace tenji
