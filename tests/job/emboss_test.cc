#include "job/emboss.hh"

#include <gtest/gtest.h>

#include "support/memory_platform.hh"
#include "support/sheet_reading.hh"

namespace tenji {
namespace {

// A serial device, so no forced line breaks come between the dots.
struct EmbossFixture : ::testing::Test, testing::JobRig {
  explicit EmbossFixture(DisplayProfile profile = DisplayProfile::Vga480)
      : JobRig("", "COM1:9600,N,8,1", profile) {}
};

struct CellCase {
  int column, line, margin;
  std::vector<std::pair<long long, long long>> dots;
};

TEST_F(EmbossFixture, FullCellsLandOnThePlotterCoordinatesOfTheSheetCorners) {
  const CellCase cases[] = {
      {0, 0, 0, {{104, 6826}, {182, 6826}, {261, 6826}, {104, 6740}, {182, 6740}, {261, 6740}}},
      {0, 0, 10, {{104, 4692}, {182, 4692}, {261, 4692}, {104, 4634}, {182, 4634}, {261, 4634}}},
      {31, 21, 0, {{9153, 199}, {9231, 199}, {9310, 199}, {9153, 114}, {9231, 114}, {9310, 114}}},
      {31, 21, 10, {{9153, 137}, {9231, 137}, {9310, 137}, {9153, 78}, {9231, 78}, {9310, 78}}},
  };
  for (const CellCase& c : cases) {
    sink.received.clear();
    settings.leftMargin = static_cast<std::int16_t>(c.margin);
    JobContext job = Job();
    EmbossCell(job, static_cast<std::int16_t>(c.column), static_cast<std::int16_t>(c.line), 63);
    std::string expected;
    for (auto [x, y] : c.dots) expected += "PA" + std::to_string(x) + "," + std::to_string(y) + ";PD;PU;";
    EXPECT_EQ(Stream(), expected) << "column " << c.column << " line " << c.line << " margin " << c.margin;
  }
}

TEST_F(EmbossFixture, BitsAboveTheSixthAreIgnored) {
  JobContext job = Job();
  EmbossCell(job, 0, 0, 0);
  EmbossCell(job, 0, 0, 64);
  EXPECT_EQ(Stream(), "");
  EmbossCell(job, 0, 0, 65);
  EXPECT_EQ(Stream(), "PA104,6826;PD;PU;");
}

TEST_F(EmbossFixture, PageCornersAndNegativeCoordinates) {
  JobContext job = Job();
  EmbossDot(job, 0.0f, 0.0f);
  EmbossDot(job, 479.0f, 725.0f);
  EmbossCell(job, 0, -1, 1);  // dot 1 at y = -25
  EXPECT_EQ(Stream(), "PA0,6826;PD;PU;PA9467,0;PD;PU;PA-327,6826;PD;PU;");
}

TEST_F(EmbossFixture, ACellsDotsShowInItsOwnCellOfTheSheetWhateverTheMargin) {
  JobContext job = Job();
  EmbossCell(job, 0, 21, 0b000110);  // dots 2 and 3
  EXPECT_EQ(testing::SheetCell(screen, 0, 21), 0b000110);
  settings.leftMargin = 10;
  EmbossCell(job, 31, 0, 0b101001);  // dots 1, 4 and 6: the squeeze moves the stream only
  EXPECT_EQ(testing::SheetCell(screen, 31, 0), 0b101001);
  EmbossCell(job, 32, 0, 63);  // beyond the sheet's 32 columns: nothing drawn, nothing wrapped
  EmbossCell(job, 0, 22, 63);
  EXPECT_EQ(testing::SheetCell(screen, 0, 1), 0);
  EXPECT_EQ(screen.Pixel(0, 0), 0);
}

TEST_F(EmbossFixture, ACellOriginThatDoesNotFitIn16BitsIsAnOverflowEvenWhenEmpty) {
  JobContext job = Job();
  try {
    EmbossCell(job, 2185, 0, 0);
    FAIL() << "no error";
  } catch (const JobAbandoned& abandoned) {
    EXPECT_EQ(abandoned.report.number, 6);
  }
  EXPECT_EQ(Stream(), "");
}

TEST_F(EmbossFixture, ChangingTheMarginDuringAJobMovesTheNextDots) {
  JobContext job = Job();
  EmbossCell(job, 0, 0, 1);
  settings.leftMargin = 10;
  EmbossCell(job, 0, 0, 1);
  settings.leftMargin = 0;
  EmbossCell(job, 0, 0, 1);
  EXPECT_EQ(Stream(), "PA104,6826;PD;PU;PA104,4692;PD;PU;PA104,6826;PD;PU;");
}

TEST_F(EmbossFixture, EveryCellPositionOfAPageGivesTheDotsOfItsOwnComputation) {
  // The cell output must agree with placing each dot by itself, also outside the standard page.
  JobContext job = Job();
  for (int margin : {0, 3, 10}) {
    settings.leftMargin = static_cast<std::int16_t>(margin);
    for (int line = -1; line <= 22; ++line)
      for (int column = -1; column <= 33; ++column) {
        sink.received.clear();
        EmbossCell(job, static_cast<std::int16_t>(column), static_cast<std::int16_t>(line), 63);
        std::string expected;
        for (auto [dx, dy] : {std::pair{0, 0}, {0, 6}, {0, 12}, {6, 0}, {6, 6}, {6, 12}}) {
          DotPlacement p = PlaceDot(static_cast<float>(15 * column + dx),
                                    static_cast<float>(33 * line + 8 + dy), margin);
          expected += DotCommand(p.plotterX, p.plotterY).View();
        }
        ASSERT_EQ(Stream(), expected) << column << "," << line << " margin " << margin;
      }
  }
}

struct Line400Fixture : EmbossFixture {
  Line400Fixture() : EmbossFixture(DisplayProfile::Line400) {}
};

TEST_F(Line400Fixture, TheSheetIsTheSameInTheTwentyFiveRowLayout) {
  JobContext job = Job();
  EmbossCell(job, 0, 21, 0b000110);
  EXPECT_EQ(testing::SheetCell(screen, 0, 21), 0b000110);
}

}  // namespace
}  // namespace tenji
