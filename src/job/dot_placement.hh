#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/display_profile.hh"

namespace tenji {

// Where a dot lands, computed exactly as the printer takes it.
struct DotPlacement {
  float squeezedX = 0;
  long long plotterX = 0;
  long long plotterY = 0;
};
DotPlacement PlaceDot(float x, float y, int leftMargin);

// The pixel of the preview sheet that shows a dot at (squeezedX, y) on a screen of `profile`.
struct PreviewPixel {
  int column = 0;
  int row = 0;
};
PreviewPixel PreviewPixelOf(float squeezedX, float y, DisplayProfile profile);

// "PA" X "," Y ";PD;PU;", formed without allocating: it is written once per dot. The bytes
// after the text are zero, so the whole array may be copied.
struct DotCommandText {
  char bytes[64]{};
  std::size_t size = 0;
  std::string_view View() const { return {bytes, size}; }
};
DotCommandText DotCommand(long long plotterX, long long plotterY);

}  // namespace tenji
