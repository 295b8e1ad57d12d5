#pragma once

#include "job/job_preview.hh"
#include "platform/screen/key_input.hh"

namespace tenji {

// The running job on the screen: every page clears it and shows the status lines (file,
// copy, page) and the empty sheet, and every embossed dot lights its pixel of the sheet.
class ScreenPreview final : public JobPreview {
 public:
  explicit ScreenPreview(Console& console) : console_(console) {}

  void PageBegins(const JobSettings& settings, int copy, int page, bool printIt) override;
  void CellDot(std::int16_t column, std::int16_t line, std::uint8_t cell, int dot,
               const EmbossedDot& at) override;
  void FigureDot(const EmbossedDot& at) override;

 private:
  void Light(const EmbossedDot& at);

  Console& console_;
};

}  // namespace tenji
