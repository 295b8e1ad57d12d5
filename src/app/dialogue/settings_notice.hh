#pragma once

#include <vector>

#include "app/dialogue/startup_settings.hh"
#include "platform/screen/key_input.hh"

namespace tenji {

// Says, once before the first title, which lines of the settings files (and which --device)
// were not taken and that the values before them stand in, and waits for Enter.
void ShowSettingsProblems(Console& console, const std::vector<SettingsProblem>& problems);

}  // namespace tenji
