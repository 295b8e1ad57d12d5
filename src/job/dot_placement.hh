#pragma once

#include <cstddef>
#include <string_view>

namespace tenji {

// Where a dot lands, computed exactly as the printer takes it.
struct DotPlacement {
  float squeezedX = 0;
  long long plotterX = 0;
  long long plotterY = 0;
};
DotPlacement PlaceDot(float x, float y, int leftMargin);

// "PA" X "," Y ";PD;PU;", formed without allocating: it is written once per dot. The bytes
// after the text are zero, so the whole array may be copied.
struct DotCommandText {
  char bytes[64]{};
  std::size_t size = 0;
  std::string_view View() const { return {bytes, size}; }
};
DotCommandText DotCommand(long long plotterX, long long plotterY);

}  // namespace tenji
