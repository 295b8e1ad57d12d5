#pragma once

#include <chrono>
#include <cstdint>

#include "job/job_settings.hh"

namespace tenji {

// One embossed dot: where the document put it on the page, in page units, and the x the
// left margin squeezes it to, which is where the plotter puts it.
struct EmbossedDot {
  float x = 0;
  float y = 0;
  float squeezedX = 0;
};

// What a running job shows of itself while it embosses. The dialogue draws it on the screen;
// the converter and the print filter have nobody looking and pass none. Every call comes
// before the plotter command of the same dot, so a failing device leaves the preview showing
// the dot it failed on.
class JobPreview {
 public:
  virtual ~JobPreview() = default;
  // A page begins, before anything of it is read; `printIt` is false for the pages before the
  // start page, which are read past without a dot.
  virtual void PageBegins(const JobSettings& settings, int copy, int page, bool printIt) = 0;
  // Dot `dot` (1 to 6) of the cell `cell` (bits 0-5 = dots 1-6) at (column, line).
  virtual void CellDot(std::int16_t column, std::int16_t line, std::uint8_t cell, int dot,
                       const EmbossedDot& at) = 0;
  // A dot of a figure.
  virtual void FigureDot(const EmbossedDot& at) = 0;
  // The printer port has been offered data for `waited` and taken none; zero once it takes
  // again.
  virtual void DeviceWaits(std::chrono::milliseconds waited) { (void)waited; }
};

}  // namespace tenji
