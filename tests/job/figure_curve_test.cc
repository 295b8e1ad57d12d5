#include <cmath>

#include "job/figure_fixture.hh"

namespace tenji::testing {
namespace {

float Distance(Dot a, Dot b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The positions below agree to the last bit with an independent single-precision evaluation of
// the same steps; any change in the order of operations or in the rounding of sine, cosine or
// arctangent shows here.

TEST_F(FigureFixture, ACircleOfRadius12StartsAtItsLowestPointAndGoesRightFirst) {
  FigureContext figures = Figures();
  FigureEllipse(figures, 6, 65535, 100, 100, 12, 12);
  ExpectDots({{0x1.9p+6f, 0x1.cp+6f},         {0x1.a73baep+6f, 0x1.ba00aep+6f},
              {0x1.b8a918p+6f, 0x1.a9826p+6f}, {0x1.bfed62p+6f, 0x1.92a432p+6f},
              {0x1.bb37aep+6f, 0x1.7b1d0ap+6f}, {0x1.abb546p+6f, 0x1.68ce0ap+6f},
              {0x1.954656p+6f, 0x1.604a6cp+6f}, {0x1.7d85f6p+6f, 0x1.63b2dap+6f},
              {0x1.6a6394p+6f, 0x1.722d52p+6f}, {0x1.60a73cp+6f, 0x1.881b9ep+6f},
              {0x1.62bfcp+6f, 0x1.a002c8p+6f},  {0x1.70270cp+6f, 0x1.b3e9b6p+6f},
              {0x1.8583bp+6f, 0x1.bed738p+6f}});
  ASSERT_EQ(dots.size(), 13u);
  EXPECT_EQ(dots[0], (Dot{100, 112}));
  EXPECT_GT(dots[1].x, 100);
}

TEST_F(FigureFixture, AnEllipseWithNoChordAsLongAsTheSpacingIsTwoDots) {
  FigureContext figures = Figures();
  FigureEllipse(figures, 12, 65535, 100, 100, 5, 5);
  // The second is the trial point of the last scaled step, near the top but not on it.
  ExpectDots({{100, 105}, {0x1.91080ap+6f, 0x1.7c06dp+6f}});
}

TEST_F(FigureFixture, ANegativeSemiAxisYDrawsTheEllipseOfTheMagnitudes) {
  std::vector<Dot> reference;
  {
    FigureContext figures = Figures();
    FigureEllipse(figures, 6, 65535, 100, 100, 12, 12);
    reference = dots;
  }
  for (std::int16_t rx : {std::int16_t{12}, std::int16_t{-12}}) {
    dots.clear();
    FigureContext figures = Figures();
    FigureEllipse(figures, 6, 65535, 100, 100, rx, -12);
    EXPECT_EQ(dots, reference) << "rx " << rx;
  }
}

TEST_F(FigureFixture, AParabolaWhoseStepStaysAtFourHasItsEleventhDotAtTheVertex) {
  FigureContext figures = Figures();
  FigureParabola(figures, 4, 65535, 100, 100, 100, 102, 40);
  ExpectDots({{0x1.17e674p+7f, 0x1.97fd74p+6f}, {0x1.0fed5ep+7f, 0x1.967936p+6f},
              {0x1.07f2e8p+7f, 0x1.951daep+6f}, {0x1.ffee74p+6f, 0x1.93eaeap+6f},
              {0x1.eff4f2p+6f, 0x1.92e0f4p+6f}, {0x1.dff99ap+6f, 0x1.91ffd8p+6f},
              {0x1.cffcbap+6f, 0x1.91479ep+6f}, {0x1.bffe9ep+6f, 0x1.90b84ep+6f},
              {0x1.afff98p+6f, 0x1.9051eap+6f}, {0x1.9ffff2p+6f, 0x1.90147ap+6f},
              {0x1.9p+6f, 0x1.9p+6f},           {0x1.80000ep+6f, 0x1.90147ap+6f},
              {0x1.700068p+6f, 0x1.9051eap+6f}, {0x1.600162p+6f, 0x1.90b84cp+6f},
              {0x1.500346p+6f, 0x1.91479ep+6f}, {0x1.400666p+6f, 0x1.91ffd6p+6f},
              {0x1.300b0ep+6f, 0x1.92e0f2p+6f}, {0x1.20118cp+6f, 0x1.93eae8p+6f},
              {0x1.101a3p+6f, 0x1.951dacp+6f},  {0x1.002544p+6f, 0x1.967932p+6f},
              {0x1.e06634p+5f, 0x1.97fd72p+6f}});
  ASSERT_EQ(dots.size(), 21u);
  EXPECT_EQ(dots[10], (Dot{100, 100}));
}

TEST_F(FigureFixture, ParabolaDotsLieAtWholeDistancesFromTheVertex) {
  FigureContext figures = Figures();
  FigureParabola(figures, 6, 65535, 100, 100, 100, 160, 30);
  ASSERT_EQ(dots.size(), 24u);
  EXPECT_EQ(dots.front(), AsObserved({0x1.03ed36p+7f, 0x1.3fda6ep+7f}));
  EXPECT_EQ(dots.back(), AsObserved({0x1.18e1f4p+6f, 0x1.3dccb8p+7f}));
  // The first end: sqrt(60^2 + 30^2) = 67.08 is rounded to 67, towards (130, 160).
  EXPECT_NEAR(Distance(dots.front(), {100, 100}), 67.0f, 1e-4f);
  EXPECT_NEAR(dots.front().x, 130 - 0.04f, 0.01f);
  EXPECT_NEAR(dots.front().y, 160 - 0.07f, 0.01f);
  for (const Dot& dot : dots) {
    float distance = Distance(dot, {100, 100});
    EXPECT_NEAR(distance, std::nearbyint(distance), 1e-4f) << dot;
  }
}

// A 16-bit square of the half width would overflow beyond 181.
TEST_F(FigureFixture, AParabolaWiderThan181UnitsIsDrawnEndToEnd) {
  FigureContext figures = Figures();
  FigureParabola(figures, 6, 65535, 240, 100, 240, 300, 200);
  ASSERT_EQ(dots.size(), 99u);
  EXPECT_EQ(dots.front(), AsObserved({0x1.b81c78p+8f, 0x1.2c1c7cp+8f}));  // near (440, 300)
  EXPECT_EQ(dots.back(), AsObserved({0x1.4f3558p+5f, 0x1.287698p+8f}));   // near (40, 300)
}

// Where the chord grows faster than the step, scaling alone cycles for ever; these figures now
// end, complete, with their dots the spacing apart.
TEST_F(FigureFixture, FlatEllipsesThatNeverSettledAreDrawnCompletely) {
  struct Case {
    std::int16_t spacing, rx, ry;
    std::size_t count;
    Dot last;
  };
  const Case cases[] = {{2, 90, 2, 180, {0x1.dc2122p+7f, 0x1.69ffe2p+8f}},
                        {11, 12, 124, 45, {0x1.d96176p+7f, 0x1.df30c4p+8f}}};
  for (const Case& c : cases) {
    dots.clear();
    FigureContext figures = Figures();
    FigureEllipse(figures, c.spacing, 65535, 240, 360, c.rx, c.ry);
    ASSERT_EQ(dots.size(), c.count) << "rx " << c.rx << " ry " << c.ry;
    EXPECT_EQ(dots.back(), AsObserved(c.last));
    const float spacing = c.spacing;
    for (std::size_t i = 1; i < dots.size(); ++i) {
      EXPECT_GT(Distance(dots[i - 1], dots[i]), 0.98f * spacing) << "dot " << i + 1;
      EXPECT_LT(Distance(dots[i - 1], dots[i]), 1.02f * spacing) << "dot " << i + 1;
    }
    // One full turn: the last dot comes back to within a spacing of the first.
    EXPECT_LT(Distance(dots.back(), dots.front()), 1.02f * spacing);
  }
}

TEST_F(FigureFixture, ANarrowParabolaThatNeverSettledReachesItsOtherEnd) {
  FigureContext figures = Figures();
  FigureParabola(figures, 6, 65535, 240, 300, 240, 377, 6);
  ASSERT_EQ(dots.size(), 25u);
  EXPECT_EQ(dots.front(), AsObserved({0x1.ebf6b6p+7f, 0x1.78c46ep+8f}));  // near (246, 377)
  EXPECT_EQ(dots.back(), AsObserved({0x1.d41736p+7f, 0x1.77c43p+8f}));    // near (234, 377)
}

TEST_F(FigureFixture, CurvesCheckPatternThenSpacingThenGeometry) {
  struct Case {
    const char* what;
    std::int16_t spacing;
    DashPattern pattern;
    std::int16_t ry;         // ellipse semi-axis along y
    std::int16_t halfWidth;  // parabola
    std::optional<int> error;
  };
  const Case cases[] = {
      {"pattern 0 hides degenerate geometry", 6, 0, 0, 0, std::nullopt},
      {"a negative spacing is skipped", -6, 65535, 0, 0, std::nullopt},
      {"spacing 0", 0, 65535, 10, 10, 11},
      {"ry 0 / half width 0", 6, 65535, 0, 0, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] {
                FigureContext figures = Figures();
                FigureEllipse(figures, c.spacing, c.pattern, 100, 100, 10, c.ry);
              }),
              c.error)
        << "ellipse: " << c.what;
    EXPECT_EQ(ErrorOf([&] {
                FigureContext figures = Figures();
                FigureParabola(figures, c.spacing, c.pattern, 100, 100, 100, 150, c.halfWidth);
              }),
              c.error)
        << "parabola: " << c.what;
  }
  // Only the ellipse with spacing 0 got as far as a dot: its first one comes before the chord
  // window divides by the spacing, while the parabola's window comes before its first dot.
  ExpectDots({{100, 110}});
}

TEST_F(FigureFixture, DegenerateParabolasReportTheirErrorBeforeAnyDot) {
  auto parabola = [&](std::int16_t x2, std::int16_t y2) {
    return ErrorOf([&] {
      FigureContext figures = Figures();
      FigureParabola(figures, 6, 65535, 100, 100, x2, y2, 30);
    });
  };
  EXPECT_EQ(parabola(100, 100), 11) << "the axis point is the vertex";
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureParabola(figures, 6, 65535, -30000, 100, 30000, 100, 30);
            }),
            6)
      << "x2 - x1 does not fit in 16 bits";
  EXPECT_TRUE(dots.empty());
}

}  // namespace
}  // namespace tenji::testing
