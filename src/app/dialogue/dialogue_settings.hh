#pragma once

#include "app/dialogue/dialogue_state.hh"

namespace tenji {

// At start and after an Abort: chooses the display profile from the date text and sets its
// screen mode, builds the drive list, sets the drive when none is set yet (the first removable
// drive, else the first drive), empties the directory and restores the device, margin and pen
// the program started with (built in, or from the settings files and --device). The file, the pages, the copies and the indent check are left alone: every run
// asks for them again.
void InitialiseSettings(Dialogue& dialogue);

}  // namespace tenji
