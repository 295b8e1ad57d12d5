#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "formats/braille_page.hh"
#include "job/job_preview.hh"

namespace tenji {

// The cells of each page a preview embosses, for a braille display or a screen reader: the
// job tells every dot with its cell, and the cells are kept where they stand on the page.
class PreviewCells final : public JobPreview {
 public:
  void PageBegins(const JobSettings& settings, int copy, int page, bool printIt) override;
  void CellDot(std::int16_t column, std::int16_t line, std::uint8_t cell, int dot,
               const EmbossedDot& at) override;
  void FigureDot(const EmbossedDot&) override {}

  // The page as Unicode braille text: a line of patterns for each line down to the last with a
  // cell (a blank cell is U+2800), each ending at its last cell. Empty for a page of no cells.
  std::string TextOf(int page) const;

 private:
  std::map<int, BraillePage> pages_;
  // The page the job is embossing of its first copy; 0 while it reads past or repeats pages.
  int current_ = 0;
};

}  // namespace tenji
