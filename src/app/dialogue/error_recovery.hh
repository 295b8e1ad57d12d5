#pragma once

#include <string>

#include "app/dialogue/dialogue_stage.hh"
#include "app/dialogue/dialogue_state.hh"
#include "platform/base/error_trap.hh"
#include "platform/base/program_error.hh"

namespace tenji {

// Leaves the failed operation for another place of the dialogue (Abort goes to the end
// prompt once the settings are initialised again).
struct DialogueResume : ProgramError {
  explicit DialogueResume(Stage stage) : ProgramError("dialogue resumes"), at(stage) {}
  Stage at;
};

// The program stops: an error number without a message, an error while another one was being
// handled, or one before the trap was installed. The entry point gives the terminal back and
// reports the number.
struct FatalError : ProgramError {
  explicit FatalError(int errorNumber)
      : ProgramError("fatal error " + std::to_string(errorNumber)), number(errorNumber) {}
  int number;
};

// The trap of the dialogue. Shows the message of the error on the cursor's row and offers
// "再試行 中止". Retry returns, so the failed operation runs again (for the empty root the
// chooser lists the root again); Abort resets the scrolling region, initialises the settings
// and throws DialogueResume to the end prompt.
void ErrorRecovery(Dialogue& dialogue, const ErrorReport& report);

// From here on every error goes to ErrorRecovery.
void InstallErrorTrap(Dialogue& dialogue);

// Before the trap is installed an error stops the program.
ErrorTrap FatalTrap();

}  // namespace tenji
