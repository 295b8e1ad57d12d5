#pragma once

#include <string>

#include "app/dialogue/dialogue_platform.hh"

namespace tenji {

// The program's main line: initialises the settings, then runs the dialogue from the title
// until the operator ends it at the end prompt. With a document (a host path) the first run
// takes it in place of the drive and the chooser and begins at its format check. Throws
// FatalError when the program must stop.
void RunDialogue(DialoguePlatform& platform, const std::string& document = {});

}  // namespace tenji
