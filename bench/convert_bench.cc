// Converts a generated BASE document of full pages (22 lines of 32 full cells) to a file, the
// converter's whole path: reading, embossing, the buffered stream.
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

std::string MakeDocument(int pages) {
  std::filesystem::path path = Scratch() / ("full-" + std::to_string(pages) + ".BSE");
  std::ofstream out(path, std::ios::binary);
  std::string header(508, ' ');
  out << header << "3222  ";
  std::string line(32, '=');
  line += "\r\n";
  for (int page = 0; page < pages; ++page)
    for (int row = 0; row < 22; ++row) out << line;
  return path.string();
}

long PeakMemoryKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_ConvertFullPages(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  tenji::ConvertOptions options;
  options.request.document = MakeDocument(pages);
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
BENCHMARK(BM_ConvertFullPages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Scratch());
  return 0;
}
