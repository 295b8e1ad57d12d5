#include "job/figure_fixture.hh"

namespace tenji::testing {
namespace {

TEST_F(FigureFixture, ARectangleDrawsItsFourSidesFromTheTopRightCorner) {
  FigureContext figures = Figures();
  FigureRectangle(figures, 6, 65535, 100, 100, 6, 6);
  EXPECT_EQ(dots, (std::vector<Dot>{{106, 94},  {100, 94},  {94, 94},     // top, leftwards
                                    {94, 94},   {94, 100},  {94, 106},    // left, down
                                    {94, 106},  {100, 106}, {106, 106},   // bottom, rightwards
                                    {106, 106}, {106, 100}, {106, 94}}));  // right, up
}

TEST_F(FigureFixture, ATriangleDrawsFromItsApexDownTheLeftAlongTheBaseAndBack) {
  FigureContext figures = Figures();
  FigureTriangle(figures, 10, 65535, 100, 100, 30, 20);  // sides 50, 60 and 50 long
  ASSERT_EQ(dots.size(), 6u + 7u + 6u);
  EXPECT_EQ(dots[0], (Dot{100, 80}));
  EXPECT_EQ(dots[5], (Dot{70, 120}));
  EXPECT_EQ(dots[6], (Dot{70, 120}));
  EXPECT_EQ(dots[12], (Dot{130, 120}));
  EXPECT_EQ(dots[13], (Dot{130, 120}));
  EXPECT_EQ(dots[18], (Dot{100, 80}));
}

TEST_F(FigureFixture, EverySideStartsTheDashPatternAnew) {
  // Pattern 101: dot, gap, dot on each side of three candidates. Carried over from side to
  // side the walk would put gaps at the corners.
  FigureContext figures = Figures();
  FigureRectangle(figures, 6, 0b101, 100, 100, 6, 6);
  EXPECT_EQ(dots, (std::vector<Dot>{{106, 94},
                                    {94, 94},
                                    {94, 94},
                                    {94, 106},
                                    {94, 106},
                                    {106, 106},
                                    {106, 106},
                                    {106, 94}}));
}

TEST_F(FigureFixture, PolygonsThatCannotBeSteppedAreSkippedBeforeTheirCornersAreFormed) {
  for (std::int16_t spacing : {std::int16_t{0}, std::int16_t{-6}}) {
    // The corners would overflow, and the sides would have no length.
    EXPECT_EQ(ErrorOf([&] {
                FigureContext figures = Figures();
                FigureRectangle(figures, spacing, 65535, 32767, 100, 0, 0);
                FigureTriangle(figures, spacing, 65535, 32767, 100, 0, 0);
              }),
              std::nullopt);
  }
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureRectangle(figures, 6, 0, 32767, 100, 10, 10);
              FigureTriangle(figures, 6, 0, 32767, 100, 10, 10);
            }),
            std::nullopt);
  EXPECT_TRUE(dots.empty());
}

TEST_F(FigureFixture, APolygonCornerThatOverflowsStopsTheFigureAtItsSide) {
  // The bottom edge cy + h does not fit; the top edge, drawn first, is embossed.
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureRectangle(figures, 6, 65535, 100, 32000, 6, 31900);
            }),
            6);
  EXPECT_EQ(dots, (std::vector<Dot>{{106, 100}, {100, 100}, {94, 100}}));
  dots.clear();
  // cx + w does not fit: side 1 (apex to the lower left) is drawn, side 2 needs cx + w.
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureTriangle(figures, 100, 65535, 400, 300, 32500, 1);
            }),
            6);
  EXPECT_FALSE(dots.empty());
  dots.clear();
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureRectangle(figures, 6, 65535, 32760, 100, 10, 10);
            }),
            6)
      << "the first corner";
  EXPECT_TRUE(dots.empty());
}

TEST_F(FigureFixture, ARectangleWithoutWidthStopsAtItsFirstSide) {
  EXPECT_EQ(ErrorOf([&] {
              FigureContext figures = Figures();
              FigureRectangle(figures, 6, 65535, 100, 100, 0, 6);
            }),
            11);
  EXPECT_TRUE(dots.empty());
}

}  // namespace
}  // namespace tenji::testing
