#pragma once

namespace tenji {

// Chosen once at start from the date order; fixes screen size, preview placement and colours.
enum class DisplayProfile { Vga480, Line400 };

}  // namespace tenji
