#pragma once

#include <string>
#include <vector>

#include "platform/screen/screen_model.hh"

namespace tenji::testing {

// The dots (bit 0 = dot 1 ... bit 5 = dot 6) the job screen's sheet shows for the cell at
// (column, line) of the page, and any dot of the unused fourth row as bits 6 and 7.
int SheetCell(const ScreenModel& screen, int column, int line);

// The whole sheet as text: 22 rows of 32 braille pattern characters (U+2800 + the dots), in
// UTF-8, so a page reads as a transcriber reads it.
std::vector<std::string> SheetRows(const ScreenModel& screen);

// A braille pattern character (U+2800 + dots) in UTF-8.
std::string BraillePattern(int dots);

}  // namespace tenji::testing
