#pragma once

#include <bit>
#include <cstdint>

namespace tenji {

// The dot geometry of figures is single precision throughout, and the printer sees its results
// after a floor, so one unit in the last place can move a dot by a plotter unit. These helpers
// give every library function a correctly rounded single-precision result: the C library's
// sinf, cosf and atanf are off by one unit in the last place for a small share of arguments.

// Evaluated in double from the exact single-precision argument and rounded once to single.
float SingleSin(float angle);
float SingleCos(float angle);
float SingleAtan(float value);
// IEEE square root, correctly rounded in single precision by definition.
float SingleSqrt(float value);
// Nearest whole number, ties to even, kept as a single-precision value.
float SingleRoundToWhole(float value);

// The angle constants of the figure geometry. They are one unit in the last place above the
// nearest single-precision values of pi/2, pi and 3pi/2, and those are the values the dots were
// always computed with, so they are built from their bit patterns rather than from a literal.
inline constexpr float kHalfPi = std::bit_cast<float>(std::uint32_t{0x3FC90FDC});
inline constexpr float kMinusHalfPi = std::bit_cast<float>(std::uint32_t{0xBFC90FDC});
inline constexpr float kPi = std::bit_cast<float>(std::uint32_t{0x40490FDC});
inline constexpr float kMinusThreeHalvesPi = std::bit_cast<float>(std::uint32_t{0xC096CBE5});

}  // namespace tenji
