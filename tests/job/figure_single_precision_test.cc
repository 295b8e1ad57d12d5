#include "job/single_precision.hh"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(FigureSinglePrecision, AngleConstantsAreOneUnitAboveTheNearestValues) {
  EXPECT_EQ(static_cast<double>(kHalfPi), 1.5707964897155762);
  EXPECT_EQ(static_cast<double>(kMinusHalfPi), -1.5707964897155762);
  EXPECT_EQ(static_cast<double>(kPi), 3.1415929794311523);
  EXPECT_EQ(static_cast<double>(kMinusThreeHalvesPi), -4.7123894691467285);
  EXPECT_EQ(kHalfPi, std::nextafter(1.5707963705062866f, 2.0f));
  EXPECT_EQ(kPi, std::nextafter(3.1415927410125732f, 4.0f));
  EXPECT_EQ(kMinusThreeHalvesPi, std::nextafter(-4.71238899230957f, -5.0f));
}

// Rounded once from an extended-precision reference: the results the printer's dots were always
// computed with. The C library's single-precision functions miss this for some arguments.
TEST(FigureSinglePrecision, SineCosineAndArctangentAreCorrectlyRounded) {
  int checked = 0;
  for (float angle = -4.8f; angle < 1.6f; angle = std::nextafter(angle + 6.1e-5f, 2.0f)) {
    long double wide = angle;
    ASSERT_EQ(SingleSin(angle), static_cast<float>(std::sin(wide))) << std::hexfloat << angle;
    ASSERT_EQ(SingleCos(angle), static_cast<float>(std::cos(wide))) << std::hexfloat << angle;
    ++checked;
  }
  for (float value = -2000.0f; value < 2000.0f; value = value + 0.017f) {
    long double wide = value;
    ASSERT_EQ(SingleAtan(value), static_cast<float>(std::atan(wide))) << std::hexfloat << value;
  }
  EXPECT_GT(checked, 100000 / 2);
}

TEST(FigureSinglePrecision, WholeNumbersRoundHalfToEven) {
  EXPECT_EQ(SingleRoundToWhole(66.5f), 66.0f);
  EXPECT_EQ(SingleRoundToWhole(67.5f), 68.0f);
  EXPECT_EQ(SingleRoundToWhole(67.08f), 67.0f);
  EXPECT_EQ(SingleRoundToWhole(-2.5f), -2.0f);
}

}  // namespace
}  // namespace tenji
