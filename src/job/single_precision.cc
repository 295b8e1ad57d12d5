#include "job/single_precision.hh"

#include <cfloat>
#include <cmath>

static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must be evaluated in single precision");

namespace tenji {

float SingleSin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }

float SingleCos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

float SingleAtan(float value) { return static_cast<float>(std::atan(static_cast<double>(value))); }

float SingleSqrt(float value) { return std::sqrt(value); }

float SingleRoundToWhole(float value) { return std::nearbyint(value); }

}  // namespace tenji
