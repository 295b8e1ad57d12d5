// The readers on their own: a recording sink stands where the job would, with no console,
// screen, plotter or rasteriser behind it.
#include "formats/page_sink.hh"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "formats/base_reader.hh"
#include "formats/bes_reader.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {

std::string Int16(int value) {
  auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

std::string Slot(const std::vector<int>& fields) {
  std::string slot;
  for (int field : fields) slot += Int16(field);
  slot.resize(32, '\0');
  return slot;
}

struct RecordingSink final : PageSink {
  void Cell(std::int16_t column, std::int16_t line, std::uint8_t cell) override {
    events.push_back("cell " + std::to_string(column) + "," + std::to_string(line) + " " +
                     std::to_string(cell));
  }
  void EndLine() override { events.push_back("end line"); }
  void SelectPen(Pen pen) override {
    events.push_back(pen == Pen::Small   ? "pen small"
                     : pen == Pen::Large ? "pen large"
                                         : "pen standard");
  }
  bool DrawFigure(const Figure& figure, const std::vector<MaskRect>& masks,
                  std::size_t firstMask) override {
    if (const auto* line = std::get_if<LineFigure>(&figure))
      events.push_back("line " + std::to_string(line->x1) + "," + std::to_string(line->y1) + "-" +
                       std::to_string(line->x2) + "," + std::to_string(line->y2) + " masks " +
                       std::to_string(masks.size() - firstMask));
    else
      events.push_back("figure");
    return false;
  }
  bool AbortConfirmed() override {
    ++polls;
    return polls == abortAtPoll;
  }
  IndentSide AskIndent(std::int16_t line, std::int16_t indent) override {
    events.push_back("ask " + std::to_string(line) + " " + std::to_string(indent));
    return IndentSide::LineStart;
  }

  std::vector<std::string> events;
  int polls = 0;
  int abortAtPoll = 0;
};

struct Reading {
  explicit Reading(std::string bytes) : file(std::move(bytes)), document(file, trap) {}
  ErrorTrap trap = [](const ErrorReport& report) { throw JobAbandoned{report}; };
  testing::MemoryFile file;
  DocumentChannel document;
  RecordingSink sink;
  PageReading reading{document, trap, sink, Pen::Large, true};
};

TEST(PageSink, ABesPageArrivesAsCellsLinesPensFiguresAndQuestions) {
  // Line 0: a cell; a figure block with one line in the small pen and a mask after it; the
  // indent code 246 with 2 (asked, since the check is on), then line 1 indented by it. The
  // line end before line 1 is left out: line 0 holds no cell beyond the new indent.
  const std::string figureBlock = "\xFC" + Int16(3) + Slot({2, 1, 6, 65535, 0, 0, 12, 0}) +
                                  Slot({0, 1, 1, 1, 1}) + Slot({1, 0, 5, 5});
  Reading r(testing::BesDocument({"\xFD\xA1" + figureBlock + "\xF6\xA2\xFE\xA3"}));
  PageResult result = ReadBesPage(r.reading, kBesFirstPagePosition, true);
  EXPECT_FALSE(result.aborted);
  EXPECT_EQ(r.sink.events, (std::vector<std::string>{
                               "cell 0,0 1", "end line", "pen small", "line 0,0-12,0 masks 1",
                               "end line", "pen large", "ask 0 2", "cell 2,1 3"}));
  // One poll after each of the six codes and after each of the two slots read.
  EXPECT_EQ(r.sink.polls, 8);
}

TEST(PageSink, AnAbortConfirmedByTheSinkEndsABasePageAtOnce) {
  Reading r(testing::BaseDocument("AB\r\nC\r\n"));
  r.sink.abortAtPoll = 2;
  PageResult result = ReadBasePage(r.reading, kBaseFirstPagePosition, true);
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(r.sink.events, (std::vector<std::string>{"cell 0,0 1", "cell 1,0 3"}));
}

}  // namespace
}  // namespace tenji
