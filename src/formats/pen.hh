#pragma once

namespace tenji {

// The pens of the printer: the character pen the operator chooses, and the pen a figure record
// may ask for.
enum class Pen { Standard, Large, Small };

}  // namespace tenji
