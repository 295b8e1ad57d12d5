#include "app/dialogue/operator_questions.hh"
#include "app/dialogue/screen_preview.hh"
#include "formats/figure_block.hh"

#include <gtest/gtest.h>

#include <functional>

#include "job/emboss.hh"
#include "job/figures.hh"
#include "job/job_page_sink.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {


std::string Int16(int value) {
  auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

// One 32-byte record slot from its fields at offsets 0, 2, 4, ...
std::string Slot(std::vector<int> fields) {
  std::string bytes;
  for (int field : fields) bytes += Int16(field);
  bytes.resize(32, '\0');
  return bytes;
}

std::string Block(int count, const std::vector<std::string>& slots) {
  std::string bytes = Int16(count);
  for (const std::string& slot : slots) bytes += slot;
  return bytes;
}

std::string Line(int pen, int spacing, int pattern, int x1, int y1, int x2, int y2) {
  return Slot({2, pen, spacing, pattern, x1, y1, x2, y2});
}
std::string Mask(int x, int y, int width, int height) { return Slot({0, x, y, width, height}); }
std::string DotRecord(int pen, int x, int y, int f8 = 0, int f10 = 0) {
  return Slot({1, pen, x, y, f8, f10});
}

std::string DotText(float x, float y) {
  DotPlacement placement = PlaceDot(x, y, 0);
  return std::string(DotCommand(placement.plotterX, placement.plotterY).View());
}

// The dots of FigureLine(6, 65535, 0, y, 120, y) at the given x positions.
std::string LineDots(std::initializer_list<int> xs, int y = 0) {
  std::string text;
  for (int x : xs) text += DotText(static_cast<float>(x), static_cast<float>(y));
  return text;
}

// A document whose byte 1 is the code 252 and whose block begins at position 2, read on a
// serial line (a line end is CR alone).
struct BlockReader : testing::JobRig {
  explicit BlockReader(const std::string& block, std::string tail = "")
      : JobRig("\xFC" + block + tail, "COM1:9600,N,8,1") {
    document.Seek(2);
  }
  FigureBlockOutcome Read() {
    JobContext job = Job();
    JobPageReading pages(job);
    FigureBlockOutcome outcome = ReadFigureBlock(pages.Reading());
    plotter.Flush();
    return outcome;
  }
  // Only what reached the device: Read flushes, so an abandoned read shows what it had sent.
  const std::string& Stream() const { return sink.received; }
};

TEST(FigureBlock, MaskAfterALineHidesItsDotsAndTheLastSlotIsNeverRead) {
  // The third slot would put a dot at (0, 0) if it were read.
  BlockReader reader(Block(3, {Line(0, 6, 65535, 0, 0, 120, 0), Mask(40, -5, 20, 10),
                               DotRecord(2, 0, 0)}),
                     "rest");
  EXPECT_EQ(reader.Read().aborted, false);
  EXPECT_EQ(reader.Stream(),
            LineDots({0, 6, 12, 18, 24, 30, 36, 66, 72, 78, 84, 90, 96, 102, 108, 114, 120}) + "\r");
  EXPECT_EQ(reader.document.Position(), 2u + 2u + 96u);
}

TEST(FigureBlock, MaskBeforeALineDoesNotHideIt) {
  BlockReader reader(Block(3, {Mask(40, -5, 20, 10), Line(0, 6, 65535, 0, 0, 60, 0), Slot({})}));
  reader.Read();
  EXPECT_EQ(reader.Stream(), LineDots({0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60}) + "\r");
}

TEST(FigureBlock, EachFigureIsHiddenOnlyByTheMasksAfterIt) {
  // The first mask covers x 0-12 of both lines, the second x 48-60 of both.
  BlockReader reader(Block(5, {Line(0, 6, 65535, 0, 0, 60, 0), Mask(0, -1, 12, 2),
                               Line(0, 6, 65535, 0, 0, 60, 0), Mask(48, -1, 12, 2), Slot({})}));
  reader.Read();
  EXPECT_EQ(reader.Stream(), LineDots({18, 24, 30, 36, 42}) + "\r" +
                                 LineDots({0, 6, 12, 18, 24, 30, 36, 42}) + "\r");
}

TEST(FigureBlock, EveryMaskRectangleApplies) {
  // A thousand masks elsewhere, then the one that hides the dot: no limit drops it.
  std::vector<std::string> slots = {DotRecord(0, 100, 100)};
  for (int i = 0; i < 1000; ++i) slots.push_back(Mask(300, 300, 1, 1));
  slots.push_back(Mask(99, 99, 2, 2));
  slots.push_back(Slot({}));
  BlockReader reader(Block(static_cast<int>(slots.size()), slots));
  reader.Read();
  EXPECT_EQ(reader.Stream(), "\r");
}

TEST(FigureBlock, PenCodesSelectThePenAndEveryFigureSlotEndsItsLine) {
  struct PenCase {
    int pen;
    std::string command;
  };
  const PenCase cases[] = {{1, "SP2;"}, {2, "SP1;"}, {3, "SP3;"}, {0, ""}, {4, ""}, {-1, ""}};
  for (const PenCase& c : cases) {
    BlockReader reader(Block(2, {DotRecord(c.pen, 10, 20), Slot({})}));
    reader.Read();
    EXPECT_EQ(reader.Stream(), c.command + DotText(10, 20) + "\r") << "pen code " << c.pen;
  }
  // A kind the program does not know draws nothing but still writes its pen and line end; a
  // mask writes nothing at all.
  BlockReader unknown(Block(4, {Slot({7, 3, 1, 1, 1, 1, 1, 1}), Slot({-2, 0}), Mask(0, 0, 1, 1),
                                Slot({})}));
  unknown.Read();
  EXPECT_EQ(unknown.Stream(), "SP3;\r\r");
}

TEST(FigureBlock, SingleDotsAnswerOnlyToTheSheetAndTheMasks) {
  BlockReader reader(Block(5, {DotRecord(0, 479, 725, 999, -999), DotRecord(0, 480, 0),
                               DotRecord(0, -1, 5), DotRecord(0, 0, 0, 1, 1), Slot({})}));
  reader.Read();
  EXPECT_EQ(reader.Stream(), DotText(479, 725) + "\r\r\r" + DotText(0, 0) + "\r");
  EXPECT_EQ(DotText(479, 725), "PA9467,0;PD;PU;");
}

TEST(FigureBlock, SmallCountsExamineNoSlot) {
  for (int count : {0, 1}) {
    BlockReader reader(Block(count, {DotRecord(2, 10, 10), Slot({})}));
    FigureBlockOutcome outcome = reader.Read();
    EXPECT_FALSE(outcome.aborted);
    EXPECT_FALSE(outcome.endsPage);
    EXPECT_EQ(reader.Stream(), "");
    EXPECT_EQ(reader.document.Position(), 2u + 2u + 32u * static_cast<unsigned>(count));
  }
}

TEST(FigureBlock, NegativeCountExaminesNoSlotAndEndsThePage) {
  BlockReader reader(Block(-3, {DotRecord(2, 10, 10), DotRecord(2, 10, 10)}));
  FigureBlockOutcome outcome = reader.Read();
  EXPECT_FALSE(outcome.aborted);
  EXPECT_TRUE(outcome.endsPage);
  EXPECT_EQ(reader.Stream(), "");
}

TEST(FigureBlock, FieldsPastTheEndOfTheFileReadAsZero) {
  // The dot record stops after its pen code: x and y read as 0. The read position still moves
  // past all the slots the count names.
  std::string block = Int16(2) + Int16(1) + Int16(2);
  BlockReader reader(block);
  reader.Read();
  EXPECT_EQ(reader.Stream(), "SP1;" + DotText(0, 0) + "\r");
  EXPECT_EQ(reader.document.Position(), 2u + 2u + 64u);
}

TEST(FigureBlock, TheAbortPollFollowsEverySlotIncludingMasks) {
  BlockReader reader(Block(4, {DotRecord(0, 1, 1), Mask(0, 0, 0, 0), DotRecord(0, 2, 2), Slot({})}));
  reader.keys.pollKeys = {"", "", "", "", ""};
  reader.Read();
  EXPECT_EQ(reader.keys.pollKeys.size(), 2u);
}

TEST(FigureBlock, AnAbortAfterTheSecondSlotStopsTheBlockWhereItIs) {
  BlockReader reader(Block(5, {DotRecord(0, 1, 1), DotRecord(0, 2, 2), DotRecord(0, 3, 3),
                               DotRecord(0, 4, 4), Slot({})}));
  reader.keys.pollKeys = {"", "x"};
  reader.keys.waitKeys = {"y"};
  FigureBlockOutcome outcome = reader.Read();
  EXPECT_TRUE(outcome.aborted);
  EXPECT_EQ(reader.Stream(), DotText(1, 1) + "\r" + DotText(2, 2) + "\r");
  // The read position is left where the second slot's fields ended.
  EXPECT_LT(reader.document.Position(), 2u + 2u + 5u * 32u);
}

TEST(FigureBlock, AnAnsweredNoToTheAbortQuestionGoesOn) {
  BlockReader reader(Block(3, {DotRecord(0, 1, 1), DotRecord(0, 2, 2), Slot({})}));
  reader.keys.pollKeys = {"x"};
  reader.keys.waitKeys = {"n"};
  EXPECT_FALSE(reader.Read().aborted);
  EXPECT_EQ(reader.Stream(), DotText(1, 1) + "\r" + DotText(2, 2) + "\r");
}

TEST(FigureBlock, KindsCallTheirFiguresWithTheFieldsInRecordOrder) {
  // Each figure is compared with the rasteriser called directly with the same arguments.
  struct KindCase {
    std::vector<int> fields;
    std::function<void(FigureContext&)> draw;
  };
  const KindCase cases[] = {
      {{2, 0, 5, 65535, 10, 10, 13, 14},
       [](FigureContext& f) { FigureLine(f, 5, 65535, 10, 10, 13, 14); }},
      {{3, 0, 6, 0xF0F0, 100, 100, 12, 20},
       [](FigureContext& f) { FigureEllipse(f, 6, 0xF0F0, 100, 100, 12, 20); }},
      {{4, 0, 6, 65535, 100, 100, 100, 160, 30},
       [](FigureContext& f) { FigureParabola(f, 6, 65535, 100, 100, 100, 160, 30); }},
      {{5, 0, 6, 6, 200, 200, 30, 20},
       [](FigureContext& f) { FigureTriangle(f, 6, 6, 200, 200, 30, 20); }},
      {{6, 0, 6, 65535, 100, 100, 6, 6},
       [](FigureContext& f) { FigureRectangle(f, 6, 65535, 100, 100, 6, 6); }},
  };
  for (const KindCase& c : cases) {
    BlockReader reader(Block(2, {Slot(c.fields), Slot({})}));
    reader.Read();
    BlockReader direct("");
    JobContext job = direct.Job();
    std::vector<MaskRect> none;
    FigureContext figures{job, none, 0};
    c.draw(figures);
    direct.plotter.Flush();
    EXPECT_EQ(reader.Stream(), direct.Stream() + "\r") << "kind " << c.fields[0];
    EXPECT_GT(direct.Stream().size(), 0u) << "kind " << c.fields[0];
  }
}

}  // namespace
}  // namespace tenji

namespace tenji {
namespace {

// A figure block read on a slow printer port that takes 200 bytes per slice.
struct SlowBlockReader {
  explicit SlowBlockReader(const std::string& block)
      : screen(DisplayProfile::Vga480), console{screen, keys, DisplayProfile::Vga480},
        file("\xFC" + block), document(file, trap), sink(200),
        plotter(sink, LayoutForDevice("COM1:9600,N,8,1"), trap) {
    settings.SetDevice("COM1:9600,N,8,1");
    document.Seek(2);
  }
  FigureBlockOutcome Read() {
    JobContext job{settings, questions, &preview, document, plotter, trap, {}};
    JobPageReading pages(job);
    return ReadFigureBlock(pages.Reading());
  }
  testing::RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  JobSettings settings;
  ScreenModel screen;
  ScriptedKeys keys;
  Console console;
  OperatorQuestions questions{console, trap};
  ScreenPreview preview{console};
  testing::MemoryFile file;
  DocumentChannel document;
  testing::SlowSink sink;
  PlotterChannel plotter;
};

// A circle of 300 dots is about 5 KB of dot commands, five seconds of a 9600-baud line.
std::string BigCircle() { return Slot({3, 0, 3, 65535, 240, 360, 140, 140}); }

TEST(FigureBlockOnASlowPort, TheKeyboardIsPolledWithinABigFigure) {
  SlowBlockReader reader(Block(3, {BigCircle(), DotRecord(0, 1, 1), Slot({})}));
  reader.keys.pollKeys.assign(1000, "");
  FigureBlockOutcome outcome = reader.Read();
  EXPECT_FALSE(outcome.aborted);
  // Polls inside the circle, where the port kept the channel waiting, and after each record.
  EXPECT_GT(1000u - reader.keys.pollKeys.size(), 10u);
}

TEST(FigureBlockOnASlowPort, YesWithinABigFigureEndsTheBlockThere) {
  SlowBlockReader reader(Block(3, {BigCircle(), DotRecord(0, 1, 1), Slot({})}));
  reader.keys.pollKeys = {"", "x"};
  reader.keys.waitKeys = {"y"};
  FigureBlockOutcome outcome = reader.Read();
  EXPECT_TRUE(outcome.aborted);
  reader.plotter.DropUnsent();
  reader.plotter.Flush();
  // Far fewer than the circle's dots, and not the dot record after it.
  const std::string& sent = reader.sink.received;
  EXPECT_LT(sent.size(), 3000u);
  EXPECT_EQ(sent.find(DotText(1, 1)), std::string::npos);
  EXPECT_TRUE(sent.ends_with(";PD;PU;"));
}

TEST(FigureBlockOnASlowPort, NoFromWithinAFigureDrawsItWhole) {
  SlowBlockReader slow(Block(2, {BigCircle(), Slot({})}));
  slow.keys.pollKeys = {"", "x"};
  slow.keys.waitKeys = {"n"};
  EXPECT_FALSE(slow.Read().aborted);
  slow.plotter.Flush();
  BlockReader quick(Block(2, {BigCircle(), Slot({})}));
  quick.Read();
  EXPECT_EQ(slow.sink.received, quick.Stream());
}

}  // namespace
}  // namespace tenji
