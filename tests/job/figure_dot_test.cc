#include "job/figure_fixture.hh"

namespace tenji::testing {
namespace {

TEST_F(FigureFixture, ASingleDotIsEmbossedOnlyInsideThePageAreaLimitsIncluded) {
  struct Case {
    float x, y;
    bool embossed;
  };
  const Case cases[] = {{479, 725, true}, {0, 0, true},      {480, 0, false},
                        {-1, 5, false},   {479.5f, 3, false}, {3, 725.25f, false}};
  for (const Case& c : cases) {
    dots.clear();
    FigureContext figures = Figures();
    DashWalk walk = 1;  // a dot record: pattern 1 and walk 1
    FigureDot(figures, c.x, c.y, 1, walk);
    EXPECT_EQ(dots.size(), c.embossed ? 1u : 0u) << c.x << ", " << c.y;
    EXPECT_EQ(walk, 0) << "the walk is spent whether or not the dot passed";
  }
  EXPECT_EQ(Stream(), "PA9467,0;PD;PU;PA0,6826;PD;PU;");
}

TEST_F(FigureFixture, ANewCycleStartsAtTheHighestSetBitOfThePattern) {
  FigureContext figures = Figures();
  DashWalk walk = 0;
  FigureDot(figures, 10, 10, 0b0110, walk);
  EXPECT_EQ(walk, 0b0010);
  FigureDot(figures, 10, 10, 0b0110, walk);
  EXPECT_EQ(walk, 0b0001);
  FigureDot(figures, 10, 10, 0b0110, walk);  // bit 0 is a gap and ends the cycle
  EXPECT_EQ(walk, 0);
  EXPECT_EQ(dots.size(), 2u);
}

TEST_F(FigureFixture, PatternZeroEmbossesNothingAndLeavesTheWalkAlone) {
  FigureContext figures = Figures();
  DashWalk walk = 0;
  FigureDot(figures, 10, 10, 0, walk);
  EXPECT_EQ(walk, 0);
  EXPECT_TRUE(dots.empty());
}

TEST_F(FigureFixture, OnlyTheRectanglesFromFirstMaskOnHideADotBordersIncluded) {
  masks = {{0, 0, 479, 725}, {20, 30, 10, 5}};
  firstMask = 1;
  const Dot inside[] = {{20, 30}, {30, 35}, {25, 32}};
  const Dot outside[] = {{19.9f, 30}, {30.1f, 35}, {25, 35.5f}, {100, 100}};
  for (Dot dot : inside) {
    FigureContext figures = Figures();
    DashWalk walk = 1;
    FigureDot(figures, dot.x, dot.y, 1, walk);
  }
  EXPECT_TRUE(dots.empty());
  for (Dot dot : outside) {
    FigureContext figures = Figures();
    DashWalk walk = 1;
    FigureDot(figures, dot.x, dot.y, 1, walk);
  }
  EXPECT_EQ(dots.size(), 4u);
}

// A rectangle whose right or bottom edge does not fit in 16 bits is an overflow, but only once a
// dot is actually tested against it.
TEST_F(FigureFixture, AMaskEdgeThatOverflowsIsReportedWhenTheMaskIsTested) {
  masks = {{10, 10, 5, 5}, {32000, 0, 1000, 10}};
  auto dotAt = [&](float x, float y, DashPattern pattern, DashWalk walk) {
    return ErrorOf([&] {
      FigureContext figures = Figures();
      FigureDot(figures, x, y, pattern, walk);
    });
  };
  EXPECT_EQ(dotAt(500, 10, 1, 1), std::nullopt) << "outside the page: no mask is tested";
  EXPECT_EQ(dotAt(100, 10, 2, 1), std::nullopt) << "a gap of the pattern: no mask is tested";
  EXPECT_EQ(dotAt(12, 12, 1, 1), std::nullopt) << "the first rectangle decides";
  EXPECT_EQ(dotAt(100, 10, 1, 1), 6);
  masks = {{10, 32760, 5, 10}};
  EXPECT_EQ(dotAt(100, 10, 1, 1), 6) << "the bottom edge";
  EXPECT_TRUE(dots.empty());
}

}  // namespace
}  // namespace tenji::testing
