#pragma once

#include <string>

namespace tenji {

// The printer's icon, drawn by the program: one braille cell on a sheet, as a PNG image of
// `size` by `size` pixels (grey with transparency).
std::string BrailleCellIcon(int size);

// The icons in PAPPL's three sizes (48, 128 and 512 pixels), made once: PAPPL serves them from
// the bytes it is given for as long as it runs.
struct CellIcons {
  std::string small, medium, large;
};
const CellIcons& PrinterIcons();

}  // namespace tenji
