#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/display_profile.hh"

namespace tenji {

// Where a dot lands, computed exactly as the printer and the preview take it.
struct DotPlacement {
  float squeezedX = 0;
  int pixelColumn = 0;
  int pixelRow = 0;
  long long plotterX = 0;
  long long plotterY = 0;
};
DotPlacement PlaceDot(float x, float y, int leftMargin, DisplayProfile profile);

// "PA" X "," Y ";PD;PU;", formed without allocating: it is written once per dot.
struct DotCommandText {
  char bytes[64];
  std::size_t size = 0;
  std::string_view View() const { return {bytes, size}; }
};
DotCommandText DotCommand(long long plotterX, long long plotterY);

}  // namespace tenji
