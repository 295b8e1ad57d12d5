#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/figure_record.hh"
#include "formats/pen.hh"

namespace tenji {

// Which indent an indent code of a BES page sets.
enum class IndentSide { LineStart, LineEnd };

// Where the readers hand what they decode: the embossing job in the program, a recorder or
// nothing at all under test and in the fuzzer. The readers know the document; the sink knows
// the sheet, the device and the operator.
class PageSink {
 public:
  // A 6-bit dot pattern at a cell position (column and line count from 0).
  virtual void Cell(std::int16_t column, std::int16_t line, std::uint8_t cell) = 0;
  // Ends a line of the plotter text.
  virtual void EndLine() = 0;
  virtual void SelectPen(Pen pen) = 0;
  // One figure, hidden where the masks from firstMask on cover it. True when the operator
  // confirmed an abort while it was drawn (a slow device polls the keys between its dots).
  virtual bool DrawFigure(const Figure& figure, const std::vector<MaskRect>& masks,
                          std::size_t firstMask) = 0;
  // Called between two codes: true when the operator asked for an abort and confirmed it.
  virtual bool AbortConfirmed() = 0;
  // The indent `indent` met on `line` (0-based): does it start the lines or end them?
  virtual IndentSide AskIndent(std::int16_t line, std::int16_t indent) = 0;

 protected:
  ~PageSink() = default;
};

}  // namespace tenji
