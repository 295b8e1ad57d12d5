#include "job/job_page_sink.hh"

#include "job/emboss.hh"
#include "job/figures.hh"

namespace tenji {

void JobPageSink::Cell(std::int16_t column, std::int16_t line, std::uint8_t cell) {
  EmbossCell(job_, column, line, cell);
}

void JobPageSink::EndLine() { job_.plotter.WriteLineEnd(); }

void JobPageSink::SelectPen(Pen pen) { job_.plotter.Write(PenCommand(pen)); }

bool JobPageSink::DrawFigure(const Figure& figure, const std::vector<MaskRect>& masks,
                             std::size_t firstMask) {
  FigureContext figures{job_, masks, firstMask};
  tenji::DrawFigure(figures, figure);
  return figures.aborted;
}

bool JobPageSink::AbortConfirmed() { return job_.questions.AbortConfirmed(); }

IndentSide JobPageSink::AskIndent(std::int16_t line, std::int16_t indent) {
  return job_.questions.AskIndent(line, indent);
}

JobPageReading::JobPageReading(JobContext& job)
    : sink_(job),
      reading_{job.document, job.trap, sink_, job.settings.pen, job.settings.IndentCheckOn()} {}

}  // namespace tenji
