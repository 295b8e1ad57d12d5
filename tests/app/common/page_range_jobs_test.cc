#include "app/common/page_range_jobs.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/memory_platform.hh"

namespace tenji {
namespace {

// Records the pages embossed; raises the stop flag once `stopAfterPage` is embossed.
class RecordingReport : public ConversionReport {
 public:
  explicit RecordingReport(int stopAfterPage) : stopAfterPage_(stopAfterPage) {}
  void PageBegins(int, int) override {}
  void PageEmbossed(int, int page) override {
    embossed.push_back(page);
    if (page == stopAfterPage_) stop = true;
  }
  void NothingToEmboss(int, int) override { ADD_FAILURE(); }
  void UnsupportedFormat(const std::string&, const std::string&) override { ADD_FAILURE(); }
  void JobError(int number) override { ADD_FAILURE() << number; }
  void Failure(const std::string& text) override { ADD_FAILURE() << text; }
  void Warning(const std::string& text) override { ADD_FAILURE() << text; }
  std::vector<int> embossed;
  bool stop = false;

 private:
  int stopAfterPage_;
};

std::vector<int> Embossed(int stopAfterPage) {
  testing::MemoryFileSystem files;
  std::string document(508, ' ');
  document += "3222  ";
  for (int line = 0; line < 3 * 22; ++line) document += "AB=\r";
  files.files["DOC.BSE"] = document;
  testing::MemoryDevices devices;
  RecordingReport report(stopAfterPage);
  JobRequest request;
  request.document = "DOC.BSE";
  request.ranges = {{3, 3}, {1, 2}};
  const auto prepare = [&report](ConversionJob& job) { job.stopAsked = [&report] { return report.stop; }; };
  EXPECT_EQ(RunPageRangeJobs(request, prepare, files, devices, report), 0);
  return report.embossed;
}

TEST(RunPageRangeJobs, RunsTheRangesInTheirOrderUntilStopped) {
  EXPECT_EQ(Embossed(0), (std::vector<int>{3, 1, 2}));
  // Stopped once the first range is done: the next range does not begin.
  EXPECT_EQ(Embossed(3), (std::vector<int>{3}));
}

}  // namespace
}  // namespace tenji
