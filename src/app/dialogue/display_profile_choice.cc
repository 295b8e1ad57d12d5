#include "app/dialogue/display_profile_choice.hh"

namespace tenji {

DisplayProfile DisplayProfileForDateText(std::string_view dateText) {
  std::size_t dash = dateText.find('-');
  // Positions count from 1: the dash of "1998-08-15" is the fifth character.
  if (dash == 4) return DisplayProfile::Line400;
  return DisplayProfile::Vga480;
}

}  // namespace tenji
