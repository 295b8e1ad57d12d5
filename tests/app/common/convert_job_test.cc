#include "app/common/convert_job.hh"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/memory_platform.hh"

namespace tenji {
namespace {

// Raises the cancel flag once a given page has been embossed, as SIGTERM would in between.
class CancellingReport : public ConversionReport {
 public:
  CancellingReport(volatile std::sig_atomic_t& flag, int cancelAfterPage)
      : flag_(flag), cancelAfterPage_(cancelAfterPage) {}
  void PageBegins(int, int) override {}
  void PageEmbossed(int, int page) override {
    embossed.push_back(page);
    if (page == cancelAfterPage_) flag_ = 1;
  }
  void NothingToEmboss(int, int) override { ADD_FAILURE(); }
  void UnsupportedFormat(const std::string&, const std::string&) override { ADD_FAILURE(); }
  void JobError(int number) override { ADD_FAILURE() << number; }
  void Failure(const std::string& text) override { ADD_FAILURE() << text; }
  void Warning(const std::string& text) override { ADD_FAILURE() << text; }
  std::vector<int> embossed;

 private:
  volatile std::sig_atomic_t& flag_;
  int cancelAfterPage_;
};

// With `blankLines`, every page begins with that many empty lines.
std::string ThreePageBaseDocument(int blankLines = 0) {
  std::string document(508, ' ');
  document += "3222  ";
  for (int page = 0; page < 3; ++page) {
    for (int line = 0; line < 22; ++line) document += line < blankLines ? "\r" : "AB=\r";
  }
  return document;
}

std::string Convert(int cancelAfterPage, std::vector<int>& embossed, int blankLines = 0) {
  testing::MemoryFileSystem files;
  files.files["DOC.BSE"] = ThreePageBaseDocument(blankLines);
  testing::MemoryDevices devices;
  volatile std::sig_atomic_t cancelled = 0;
  CancellingReport report(cancelled, cancelAfterPage);
  ConversionJob job;
  job.settings.fileName = "DOC.BSE";
  job.settings.SetDevice("LPT1:");
  job.stopAsked = [&cancelled] { return cancelled != 0; };
  EXPECT_EQ(RunConversionJob(job, files, devices, report), 0);
  embossed = report.embossed;
  return devices.received();
}

TEST(RunConversionJob, ACancelEndsThePageInProgressWithItsPageAdvance) {
  std::vector<int> embossed;
  const std::string whole = Convert(0, embossed);
  EXPECT_EQ(embossed, (std::vector<int>{1, 2, 3}));

  const std::string cancelled = Convert(1, embossed);
  // Page 2 stops at the first poll, after its first cell, and is still ejected.
  EXPECT_EQ(embossed, (std::vector<int>{1, 2}));
  ASSERT_GT(cancelled.size(), 5u);
  ASSERT_LT(cancelled.size(), whole.size());
  EXPECT_EQ(cancelled.substr(cancelled.size() - 5), "AF;\r\n");
  const std::string before = cancelled.substr(0, cancelled.size() - 5);
  EXPECT_EQ(whole.compare(0, before.size(), before), 0);
  EXPECT_TRUE(before.ends_with(";PD;PU;")) << before.substr(before.size() - 20);
}

TEST(RunConversionJob, ACancelBeforeTheFirstDotOfAPageAdvancesNoBlankSheet) {
  std::vector<int> embossed;
  const std::string whole = Convert(0, embossed, 2);
  const std::string cancelled = Convert(1, embossed, 2);
  // Page 2 stops at its first poll, after an empty line and before any dot: the sheet of page 1
  // has been advanced, and nothing more is.
  EXPECT_EQ(embossed, (std::vector<int>{1}));
  const std::size_t firstAdvance = whole.find("AF;\r\n") + 5;
  EXPECT_EQ(cancelled.substr(0, firstAdvance), whole.substr(0, firstAdvance));
  EXPECT_EQ(cancelled.find("AF;", firstAdvance), std::string::npos)
      << cancelled.substr(firstAdvance);
  EXPECT_EQ(cancelled.find("PD;", firstAdvance), std::string::npos);
}

}  // namespace
}  // namespace tenji
