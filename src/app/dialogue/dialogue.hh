#pragma once

#include <string>
#include <vector>

#include "app/dialogue/dialogue_platform.hh"
#include "app/dialogue/startup_settings.hh"

namespace tenji {

// The program's main line: initialises the settings, then runs the dialogue from the title
// until the operator ends it at the end prompt. With a document (a host path) the first run
// takes it in place of the drive and the chooser and begins at its format check. Throws
// FatalError when the program must stop.
void RunDialogue(DialoguePlatform& platform, const std::string& document = {});

// How the program starts: the document of the command line, the settings every run starts
// with, and the problems of the settings files, shown once before the first title.
struct DialogueStart {
  std::string document;
  StartupSettings startup;
  std::vector<SettingsProblem> settingsProblems;
};
void RunDialogue(DialoguePlatform& platform, const DialogueStart& start);

}  // namespace tenji
