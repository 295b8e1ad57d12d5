// What a running job tells its preview: every page as it begins, and every dot before its
// plotter command, a cell's dots with their cell, column and line, a figure's dots at their
// page position. And the stream is the same whether anybody watches or not.
#include "job/job_preview.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/emboss.hh"
#include "job/print_job.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::BaseDocument;
using testing::MemoryPlatform;

struct NoQuestions final : JobQuestions {
  bool AbortConfirmed() override { return false; }
  IndentSide AskIndent(std::int16_t, std::int16_t) override { return IndentSide::LineStart; }
};

// Each event with the number of dot commands the plotter had been given when it came.
struct RecordingPreview final : JobPreview {
  void PageBegins(const JobSettings&, int copy, int page, bool printIt) override {
    events.push_back("page " + std::to_string(copy) + "/" + std::to_string(page) +
                     (printIt ? " printed" : " skipped"));
  }
  void CellDot(std::int16_t column, std::int16_t line, std::uint8_t cell, int dot,
               const EmbossedDot& at) override {
    events.push_back("cell " + std::to_string(column) + "," + std::to_string(line) + " of " +
                     std::to_string(cell) + " dot " + std::to_string(dot) + " at " +
                     std::to_string(at.x) + "," + std::to_string(at.y) + " after " +
                     std::to_string(Commands()));
    squeezed.push_back(at.squeezedX);
  }
  void FigureDot(const EmbossedDot& at) override {
    events.push_back("figure dot at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                     " after " + std::to_string(Commands()));
    squeezed.push_back(at.squeezedX);
  }
  std::uint64_t Commands() const {
    if (plotter) return plotter->CommandsWritten();
    return channels && channels->plotter ? channels->plotter->CommandsWritten() : 0;
  }
  const JobChannels* channels = nullptr;
  const PlotterChannel* plotter = nullptr;
  std::vector<std::string> events;
  std::vector<float> squeezed;
};

std::string RunJob(MemoryPlatform& memory, const JobSettings& settings, JobPreview* preview,
                   JobChannels& channels) {
  NoQuestions questions;
  PrintPlatform platform{memory.files, memory.devices, questions, memory.trap, preview, {}, {}};
  RunPrintJob(settings, platform, channels);
  CloseChannels(channels);
  return memory.devices.received();
}

TEST(JobPreview, EveryPageBeginsAndEveryCellDotComesBeforeItsCommand) {
  MemoryPlatform memory;
  memory.files.files["DOC.BSE"] = BaseDocument("A\x1a" "B\x1a");  // dot 1; dots 1 and 2
  JobSettings settings;
  settings.fileName = "DOC.BSE";
  settings.SetDevice("LPT1:");
  settings.startPage = 2;
  settings.copies = 2;
  settings.leftMargin = 3;
  RecordingPreview preview;
  JobChannels channels;
  preview.channels = &channels;
  RunJob(memory, settings, &preview, channels);
  EXPECT_EQ(preview.events,
            (std::vector<std::string>{
                "page 1/1 skipped", "page 1/2 printed",
                "cell 0,0 of 3 dot 1 at 0.000000,8.000000 after 0",
                "cell 0,0 of 3 dot 2 at 0.000000,14.000000 after 1",
                "page 2/1 skipped", "page 2/2 printed",
                "cell 0,0 of 3 dot 1 at 0.000000,8.000000 after 2",
                "cell 0,0 of 3 dot 2 at 0.000000,14.000000 after 3"}));
  // The x the margin squeezes to, as the plotter takes it.
  EXPECT_EQ(preview.squeezed[0], PlaceDot(0, 8, 3).squeezedX);
}

TEST(JobPreview, AFigureDotComesAtItsPagePositionBeforeItsCommand) {
  testing::JobRig rig("", "COM1:9600,N,8,1");
  rig.settings.leftMargin = 2;
  RecordingPreview preview;
  preview.plotter = &rig.plotter;
  JobContext job{rig.settings, rig.questions, &preview, rig.document, rig.plotter, rig.trap, {}};
  EmbossDot(job, 10, 20);
  EmbossDot(job, 11.5f, 20);
  EXPECT_EQ(preview.events,
            (std::vector<std::string>{"figure dot at 10.000000,20.000000 after 0",
                                      "figure dot at 11.500000,20.000000 after 1"}));
  EXPECT_EQ(preview.squeezed[1], PlaceDot(11.5f, 20, 2).squeezedX);
}

// Full pages with every margin and a device that breaks its lines: a job that nobody watches
// writes its cells another way, and must send the same bytes.
TEST(JobPreview, TheStreamIsTheSameWithAndWithoutAPreview) {
  std::string text;
  for (int line = 0; line < 22; ++line) text += std::string(32, line % 2 ? '=' : 'k') + "\r\n";
  text += "\x1a";
  text += text;
  for (int margin : {0, 3, 10}) {
    for (const char* device : {"LPT1:", "COM1:9600,N,7,2", "OUT.PLT"}) {
      JobSettings settings;
      settings.fileName = "DOC.BSE";
      settings.SetDevice(device);
      settings.leftMargin = static_cast<std::int16_t>(margin);
      MemoryPlatform watched;
      MemoryPlatform unwatched;
      watched.files.files["DOC.BSE"] = unwatched.files.files["DOC.BSE"] = BaseDocument(text);
      RecordingPreview preview;
      JobChannels first;
      JobChannels second;
      const std::string seen = RunJob(watched, settings, &preview, first);
      EXPECT_EQ(RunJob(unwatched, settings, nullptr, second), seen)
          << device << " margin " << margin;
      EXPECT_GT(preview.events.size(), 2u * 22 * 32);
    }
  }
}

}  // namespace
}  // namespace tenji
