#include "app/dialogue/screen_preview.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(NearestPreviewDot, APlaceGoesToTheNearestDotOfTheSheetsCells) {
  const struct {
    float x, y;
    std::optional<PreviewDot> dot;
  } cases[] = {
      {0, 8, PreviewDot{0, 0, 1}},      // a cell's own dots
      {6, 14, PreviewDot{0, 0, 5}},
      {471, 701, PreviewDot{31, 21, 4}},
      {3, 8, PreviewDot{0, 0, 1}},      // half way between two dots: the left one
      {3.5f, 8, PreviewDot{0, 0, 4}},
      {10.5f, 20, PreviewDot{0, 0, 6}},  // half way to the next cell: this one's right dot
      {11, 20, PreviewDot{1, 0, 3}},
      {0, 30.5f, PreviewDot{0, 0, 3}},   // below dot 3, up to half way to the next line
      {0, 31, PreviewDot{0, 1, 1}},
      {-1, 8, PreviewDot{0, 0, 1}},      // just left of the page: still nearest to column 0
      {-8, 8, std::nullopt},             // nearer to a column left of the sheet
      {479, 8, std::nullopt},            // the page's right edge is nearer to a 33rd column
      {0, 735, std::nullopt},            // below the 22nd line
      {0, -10, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestPreviewDot(c.x, c.y), c.dot) << c.x << "," << c.y;
}

}  // namespace
}  // namespace tenji
