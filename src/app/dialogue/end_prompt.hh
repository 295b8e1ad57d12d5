#pragma once

#include "app/dialogue/dialogue_stage.hh"
#include "app/dialogue/dialogue_state.hh"

namespace tenji {

// Every run ends here: closes the document and the device, then asks "終了=", with Yes first
// when the cursor stands in rows 1-5 (after a job) and No first otherwise. No (or Esc) starts
// a new run with the settings kept; Yes clears the screen and ends the dialogue.
Stage EndPrompt(Dialogue& dialogue);

}  // namespace tenji
