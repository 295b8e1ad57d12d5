#pragma once

#include <string>

namespace tenji {

// Giving the terminal back however the program ends. While armed, a fatal signal (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT and the crash signals) first restores the terminal line settings
// and leaves the full-screen mode, then ends the program by the same signal; a call of exit()
// does the same before the program ends.

// Remembers the line settings of the terminal on `fd`, before curses changes them.
void RememberTerminalSettings(int fd);
// Installs the handlers. `leaveSequence` is what the terminal needs to leave the full-screen
// mode (its own control sequences, as its description gives them).
void ArmTerminalRestore(const std::string& leaveSequence);
// After an orderly end of curses: puts back the remembered line settings (curses keeps its
// own idea of them) and disarms.
void ReleaseTerminalRestore();
// Restores now, if armed, and disarms. Safe inside a signal handler; safe to call more than
// once.
void RestoreTerminalNow();
// Whether the terminal is still held in full-screen mode.
bool TerminalRestoreArmed();
// Restores the terminal, if armed, and ends the program by the signal as its default action
// would (the status a shell shows as 128 + the number). Safe inside a signal handler.
[[noreturn]] void EndProgramBySignal(int signalNumber);

}  // namespace tenji
