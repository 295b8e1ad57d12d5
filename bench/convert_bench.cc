// Converts a generated document of full pages (22 lines of 32 full cells) to a file, the
// converter's whole path: reading, embossing, the buffered stream. The same cells as BRF and as
// PEF take the road through the BASE document of their pages as well.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/convert/convert_options.hh"
#include "app/convert/convert_run.hh"

namespace {

std::filesystem::path Scratch() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tenji-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return dir;
}

enum Kind { Base, Brf, Pef };

std::string MakeDocument(int pages, Kind kind = Base) {
  const char* extension = kind == Base ? ".BSE" : kind == Brf ? ".brf" : ".pef";
  std::filesystem::path path = Scratch() / ("full-" + std::to_string(pages) + extension);
  std::ofstream out(path, std::ios::binary);
  if (kind == Base) {
    std::string header(508, ' ');
    out << header << "3222  ";
    std::string line(32, '=');
    line += "\r\n";
    for (int page = 0; page < pages; ++page)
      for (int row = 0; row < 22; ++row) out << line;
  } else if (kind == Brf) {
    std::string line(32, '=');
    line += "\r\n";
    for (int page = 0; page < pages; ++page) {
      for (int row = 0; row < 22; ++row) out << line;
      out << '\f';
    }
  } else {
    std::string row = "<row>";
    for (int cell = 0; cell < 32; ++cell) row += "\u283f";
    row += "</row>\n";
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pef version=\"2008-1\" "
           "xmlns=\"http://www.daisy.org/ns/2008/pef\"><head><meta "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:format>application/x-pef+xml"
           "</dc:format><dc:identifier>bench</dc:identifier></meta></head><body><volume "
           "cols=\"32\" rows=\"22\" rowgap=\"0\" duplex=\"false\"><section>\n";
    for (int page = 0; page < pages; ++page) {
      out << "<page>\n";
      for (int line = 0; line < 22; ++line) out << row;
      out << "</page>\n";
    }
    out << "</section></volume></body></pef>\n";
  }
  return path.string();
}

long PeakMemoryKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void ConvertFullPages(benchmark::State& state, Kind kind) {
  const int pages = static_cast<int>(state.range(0));
  tenji::ConvertOptions options;
  options.request.document = MakeDocument(pages, kind);
  options.output = (Scratch() / "out.plt").string();
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    if (tenji::RunConversion(options) != 0) {
      state.SkipWithError("conversion failed");
      break;
    }
    bytes = std::filesystem::file_size(options.output);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
  state.counters["out_MB"] = static_cast<double>(bytes) / 1e6;
  std::filesystem::remove(options.output);
  std::filesystem::remove(options.request.document);
}
void BM_ConvertFullPages(benchmark::State& state) { ConvertFullPages(state, Base); }
void BM_ConvertFullBrfPages(benchmark::State& state) { ConvertFullPages(state, Brf); }
void BM_ConvertFullPefPages(benchmark::State& state) { ConvertFullPages(state, Pef); }
BENCHMARK(BM_ConvertFullPages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertFullBrfPages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertFullPefPages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Scratch());
  return 0;
}
