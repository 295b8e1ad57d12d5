#pragma once

#include <cstdint>

#include "platform/base/error_numbers.hh"
#include "platform/base/error_trap.hh"

namespace tenji {

// Document arithmetic is 16-bit. A result that does not fit reports overflow instead of
// wrapping: a wrapped origin would emboss a dot at a wrong place.
inline std::int16_t Checked16(const ErrorTrap& trap, std::int32_t value) {
  if (value < INT16_MIN || value > INT16_MAX) RaiseUnrecoverable(trap, kErrorOverflow);
  return static_cast<std::int16_t>(value);
}

inline std::int16_t Add16(const ErrorTrap& trap, std::int32_t a, std::int32_t b) {
  return Checked16(trap, a + b);
}
inline std::int16_t Sub16(const ErrorTrap& trap, std::int32_t a, std::int32_t b) {
  return Checked16(trap, a - b);
}
inline std::int16_t Mul16(const ErrorTrap& trap, std::int32_t a, std::int32_t b) {
  return Checked16(trap, a * b);
}

}  // namespace tenji
