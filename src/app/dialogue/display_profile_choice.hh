#pragma once

#include <string_view>

#include "platform/base/display_profile.hh"

namespace tenji {

// The profile follows the date order of the system: the first "-" at position 3 (month first,
// 08-15-1998) gives Vga480, at position 5 (year first, 1998-08-15) Line400. A date text of any
// other shape gives Vga480, the profile with the larger screen.
DisplayProfile DisplayProfileForDateText(std::string_view dateText);

}  // namespace tenji
