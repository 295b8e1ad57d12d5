#pragma once

#include <vector>

#include "job/dot_placement.hh"

namespace tenji {

// Every page puts its cells at the same few hundred positions, so the placement and the
// command text of each dot are worked out once per margin and reused. Outside the standard
// page the dots are computed as they come. The positions are made on first use, so a job that
// embosses no cell allocates nothing.
struct CellDotCache {
  static constexpr int kColumns = 32;
  static constexpr int kLines = 22;
  struct Dot {
    DotPlacement placement;
    float x = 0;
    float y = 0;
    DotCommandText command;
  };
  struct Position {
    bool known = false;
    Dot dots[6];
  };
  int leftMargin = -1;
  std::vector<Position> positions;
};

}  // namespace tenji
