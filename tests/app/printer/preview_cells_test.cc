#include "app/printer/preview_cells.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(PreviewCells, KeepsTheCellsOfTheFirstCopysEmbossedPagesWhereTheyStand) {
  PreviewCells cells;
  const JobSettings settings{};
  const EmbossedDot at{};
  cells.PageBegins(settings, 1, 1, false);  // read past: no text
  cells.CellDot(0, 0, 0x01, 1, at);
  cells.PageBegins(settings, 1, 2, true);
  cells.CellDot(2, 0, 0x03, 1, at);  // dots 1 and 2, told once a dot
  cells.CellDot(2, 0, 0x03, 2, at);
  cells.CellDot(0, 2, 0x3f, 1, at);
  cells.PageBegins(settings, 2, 2, true);  // the second copy changes nothing
  cells.CellDot(5, 5, 0x3f, 1, at);
  EXPECT_EQ(cells.TextOf(1), "");
  EXPECT_EQ(cells.TextOf(2), "\u2800\u2800\u2803\n\n\u283f\n");
  EXPECT_EQ(cells.TextOf(3), "");
}

}  // namespace
}  // namespace tenji
