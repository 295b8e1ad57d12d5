// How long the worst figures a document can ask for take to rasterise. Every parameter is a
// 16-bit document value, so these are bounded by construction; the numbers show by how much.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogue/operator_questions.hh"
#include "app/dialogue/screen_preview.hh"
#include "formats/document_channel.hh"
#include "job/figures.hh"
#include "job/job_settings.hh"
#include "job/plotter_channel.hh"
#include "platform/screen/screen_model.hh"
#include "platform/screen/scripted_keys.hh"

namespace tenji {
namespace {

class NoDocument : public ReadableFile {
 public:
  ReadOutcome ReadAt(std::uint64_t, char*, std::size_t) override { return {0, 0}; }
  LengthOutcome Length() override { return {0, 0}; }
};

// Takes the plotter stream and keeps only its length.
class CountingSink : public ByteSink {
 public:
  WriteOutcome Write(std::string_view bytes) override {
    received += bytes.size();
    return {bytes.size(), 0};
  }
  std::size_t received = 0;
};

struct Bench {
  Bench()
      : console{screen, keys, DisplayProfile::Vga480}, document(file, trap),
        plotter(sink, LayoutForDevice("COM1:9600,N,8,1"), trap),
        job{settings, questions, &preview, document, plotter, trap, [this](float, float) { ++dots; }} {
    settings.SetDevice("COM1:9600,N,8,1");
  }
  ErrorTrap trap = [](const ErrorReport& report) { throw JobAbandoned{report}; };
  JobSettings settings;
  ScreenModel screen{DisplayProfile::Vga480};
  ScriptedKeys keys;
  Console console;
  OperatorQuestions questions{console, trap};
  ScreenPreview preview{console};
  NoDocument file;
  DocumentChannel document;
  CountingSink sink;
  PlotterChannel plotter;
  JobContext job;
  std::vector<MaskRect> masks;
  std::int64_t dots = 0;
};

using Figure = std::function<void(FigureContext&)>;

void RunFigure(benchmark::State& state, const Figure& figure, std::size_t maskCount = 0) {
  Bench bench;
  // Rectangles that hide nothing, so every dot on the sheet is tested against all of them.
  bench.masks.assign(maskCount, MaskRect{-10, -10, 1, 1});
  int errors = 0;
  for (auto _ : state) {
    FigureContext figures{bench.job, bench.masks, 0};
    try {
      figure(figures);
    } catch (const JobAbandoned&) {
      ++errors;  // a degenerate figure ends with its error, as it would in a job
    }
    bench.plotter.Flush();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["dots_per_figure"] = static_cast<double>(bench.dots) / iterations;
  state.counters["dots_per_second"] =
      benchmark::Counter(static_cast<double>(bench.dots), benchmark::Counter::kIsRate);
  state.counters["errors_per_figure"] = errors / iterations;
}

#define FIGURE_BENCH(name, ...)                                                          \
  void name(benchmark::State& state) {                                                   \
    RunFigure(state, [](FigureContext& figures) { __VA_ARGS__; });                       \
  }                                                                                      \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)

// Thousands of dots that all land on the sheet: the cost of the dots themselves.
FIGURE_BENCH(EllipseFillingThePageSpacing1, FigureEllipse(figures, 1, 0xFFFF, 240, 362, 239, 362));
FIGURE_BENCH(LineAcrossThePageSpacing1, FigureLine(figures, 1, 0xFFFF, 0, 0, 479, 725));
// The largest outlines 16-bit values allow, with the smallest spacing: nearly every candidate
// falls off the sheet, so this is the cost of stepping.
FIGURE_BENCH(HugeCircleSpacing1, FigureEllipse(figures, 1, 0xFFFF, 240, 362, 32767, 32767));
FIGURE_BENCH(HugeFlatEllipseSpacing1, FigureEllipse(figures, 1, 0xFFFF, 240, 362, 32767, 1));
FIGURE_BENCH(HugeTallEllipseSpacing1, FigureEllipse(figures, 1, 0xFFFF, 240, 362, 1, 32767));
FIGURE_BENCH(LongestLineSpacing1, FigureLine(figures, 1, 0xFFFF, -16384, -16384, 16383, 16383));
FIGURE_BENCH(HugeRectangleSpacing1, FigureRectangle(figures, 1, 0xFFFF, 0, 0, 16383, 16383));
FIGURE_BENCH(HugeParabolaSpacing1,
             FigureParabola(figures, 1, 0xFFFF, 240, 362, 240, 32767, 32767));
FIGURE_BENCH(DeepNeedleParabolaSpacing1,
             FigureParabola(figures, 1, 0xFFFF, 240, 0, 240, 32767, 1));
FIGURE_BENCH(DiagonalNeedleParabolaSpacing1,
             FigureParabola(figures, 1, 0xFFFF, -16384, -16384, 16383, 16383, 1));
// Figures whose chord stepping cycles without the bisection.
FIGURE_BENCH(FlatEllipse90x2Spacing2, FigureEllipse(figures, 2, 0xFFFF, 240, 360, 90, 2));
FIGURE_BENCH(TallEllipse12x124Spacing11, FigureEllipse(figures, 11, 0xFFFF, 240, 360, 12, 124));
FIGURE_BENCH(NarrowParabola6x77Spacing6,
             FigureParabola(figures, 6, 0xFFFF, 240, 300, 240, 377, 6));

// A figure block may hold thousands of mask rectangles after a figure; each dot on the sheet is
// tested against every one of them.
void EllipseFillingThePageUnderManyMasks(benchmark::State& state) {
  RunFigure(
      state, [](FigureContext& figures) { FigureEllipse(figures, 1, 0xFFFF, 240, 362, 239, 362); },
      static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(EllipseFillingThePageUnderManyMasks)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(32765)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tenji

BENCHMARK_MAIN();
