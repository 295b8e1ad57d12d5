#pragma once

#include <string>

#include "files/chooser_state.hh"
#include "platform/screen/key_input.hh"

namespace tenji {

// Draws entry `position` (1-based over the listing) in its 16-column slot of the grid from
// row 6: the parent entry as "<親ﾃﾞｨﾚｸﾄﾘｰ>", another directory as "<NAME>", a file as its name.
void DrawEntry(Console& console, const ChooserState& state, int position, bool selected);

// Draws the screen of entries that holds the selection, none of them highlighted.
void DrawPage(Console& console, const ChooserState& state);

// Row 4: which entries the grid shows out of how many and the keys that show the others, when
// there are more than one screen of them ("1-125 / 300件  PgDn"), then the full name of the
// highlighted entry, by its end when it is too long for the row.
void DrawNameRow(Console& console, const ChooserState& state);
void ClearNameRow(Console& console);

}  // namespace tenji
