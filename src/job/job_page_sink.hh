#pragma once

#include "formats/page_reader.hh"
#include "formats/page_sink.hh"
#include "job/job_context.hh"

namespace tenji {

// The readers' pages embossed by a job: cells and figures become dots on the device and the
// preview, line ends and pens go to the plotter, the abort poll and the indent question go to
// the job's questions.
class JobPageSink final : public PageSink {
 public:
  explicit JobPageSink(JobContext& job) : job_(job) {}

  void Cell(std::int16_t column, std::int16_t line, std::uint8_t cell) override;
  void EndLine() override;
  void SelectPen(Pen pen) override;
  bool DrawFigure(const Figure& figure, const std::vector<MaskRect>& masks,
                  std::size_t firstMask) override;
  bool AbortConfirmed() override;
  IndentSide AskIndent(std::int16_t line, std::int16_t indent) override;

 private:
  JobContext& job_;
};

// A job ready for its readers: the sink over the job and the reading the readers take, with
// the character pen and the indent check of the job's settings.
class JobPageReading {
 public:
  explicit JobPageReading(JobContext& job);
  JobPageReading(const JobPageReading&) = delete;
  JobPageReading& operator=(const JobPageReading&) = delete;

  PageReading& Reading() { return reading_; }

 private:
  JobPageSink sink_;
  PageReading reading_;
};

}  // namespace tenji
