#include "job/figure_fixture.hh"

namespace tenji::testing {
namespace {

std::vector<float> Range(float from, float to, float step) {
  std::vector<float> values;
  for (float v = from; v <= to; v += step) values.push_back(v);
  return values;
}

struct LineCase {
  const char* what;
  std::int16_t spacing;
  DashPattern pattern;
  std::int16_t x1, y1, x2, y2;
  std::vector<Dot> embossed;
};

TEST_F(FigureFixture, LinesPlaceCandidatesTheSpacingApartFromTheStartPoint) {
  const LineCase cases[] = {
      {"a whole multiple of the spacing", 6, 65535, 0, 0, 12, 0, {{0, 0}, {6, 0}, {12, 0}}},
      {"length 13: the end point is no candidate", 6, 65535, 0, 0, 13, 0, {{0, 0}, {6, 0}, {12, 0}}},
      {"a 3-4-5 line", 5, 65535, 10, 10, 13, 14, {{10, 10}, {13, 14}}},
      {"backwards and upwards", 5, 65535, 30, 40, 30, 30, {{30, 40}, {30, 35}, {30, 30}}},
  };
  for (const LineCase& c : cases) {
    dots.clear();
    FigureContext figures = Figures();
    FigureLine(figures, c.spacing, c.pattern, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(dots, c.embossed) << c.what;
  }
  EXPECT_EQ(Stream().substr(0, 45), "PA0,6826;PD;PU;PA0,6740;PD;PU;PA0,6654;PD;PU;");
}

TEST_F(FigureFixture, DashPatternsAreReadFromTheirHighestSetBitDown) {
  struct Case {
    DashPattern pattern;
    std::int16_t length;
    std::vector<float> embossedX;
  };
  std::vector<float> f0f0;
  for (float start : {0.0f, 48.0f, 96.0f})
    for (float x : Range(start, start + 18, 6)) f0f0.push_back(x);
  const Case cases[] = {
      {6, 60, {0, 6, 18, 24, 36, 42, 54, 60}},  // a three-bit cycle: gaps at 12, 30, 48
      {0xF0F0, 120, f0f0},
      {15, 120, Range(0, 120, 6)},
      {65535, 120, Range(0, 120, 6)},
  };
  for (const Case& c : cases) {
    dots.clear();
    FigureContext figures = Figures();
    FigureLine(figures, 6, c.pattern, 0, 0, c.length, 0);
    EXPECT_EQ(Xs(), c.embossedX) << "pattern " << c.pattern;
  }
}

TEST_F(FigureFixture, AMaskAfterTheLineHidesItsDotsAndOneBeforeItDoesNot) {
  masks = {{40, -5, 20, 10}};
  std::vector<float> uncovered;
  for (float x : Range(0, 120, 6))
    if (x < 40 || x > 60) uncovered.push_back(x);
  {
    FigureContext figures = Figures();
    FigureLine(figures, 6, 65535, 0, 0, 120, 0);
  }
  EXPECT_EQ(Xs(), uncovered) << "42 to 60 hidden, 60 on the edge";
  dots.clear();
  firstMask = 1;  // the figure block has moved past the rectangle
  {
    FigureContext figures = Figures();
    FigureLine(figures, 6, 65535, 0, 0, 120, 0);
  }
  EXPECT_EQ(Xs(), Range(0, 120, 6));
}

// The positions accumulate by repeated single-precision addition; recomputing them from the
// start point would move some of them by a unit in the last place.
TEST_F(FigureFixture, LinePositionsAccumulateBitForBit) {
  FigureContext figures = Figures();
  FigureLine(figures, 7, 65535, 3, 5, 100, 41);
  ExpectDots({{0x1.8p+1f, 0x1.4p+2f},          {0x1.3200ep+3f, 0x1.dbe0fcp+2f},
              {0x1.0200ep+4f, 0x1.3be0fcp+3f},  {0x1.6b015p+4f, 0x1.89d17ap+3f},
              {0x1.d401cp+4f, 0x1.d7c1f8p+3f},  {0x1.1e8118p+5f, 0x1.12d93cp+4f},
              {0x1.53015p+5f, 0x1.39d17cp+4f},  {0x1.878188p+5f, 0x1.60c9bcp+4f},
              {0x1.bc01cp+5f, 0x1.87c1fcp+4f},  {0x1.f081f8p+5f, 0x1.aeba3cp+4f},
              {0x1.128118p+6f, 0x1.d5b27cp+4f}, {0x1.2cc134p+6f, 0x1.fcaabcp+4f},
              {0x1.47015p+6f, 0x1.11d17ep+5f},  {0x1.61416cp+6f, 0x1.254d9ep+5f},
              {0x1.7b8188p+6f, 0x1.38c9bep+5f}});
}

TEST_F(FigureFixture, LinesThatCannotBeSteppedAreSkippedBeforeTheirGeometryIsLookedAt) {
  struct Case {
    const char* what;
    std::int16_t spacing;
    DashPattern pattern;
    std::int16_t x2;
  };
  // The ends coincide, which would otherwise be a division by zero.
  const Case cases[] = {{"pattern 0", 6, 0, 0}, {"spacing 0", 0, 65535, 0},
                        {"negative spacing", -6, 65535, 0}, {"spacing 0, a real line", 0, 65535, 60}};
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] {
                FigureContext figures = Figures();
                FigureLine(figures, c.spacing, c.pattern, 0, 0, c.x2, 0);
              }),
              std::nullopt)
        << c.what;
  }
  EXPECT_TRUE(dots.empty());
}

TEST_F(FigureFixture, DegenerateLinesReportTheirErrorBeforeAnyDot) {
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureLine(figures, 6, 65535, 50, 50, 50, 50);
            }),
            11);
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureLine(figures, 6, 65535, -30000, 10, 30000, 10);
            }),
            6);
  EXPECT_TRUE(dots.empty());
}

}  // namespace
}  // namespace tenji::testing
