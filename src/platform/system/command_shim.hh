#pragma once

#include <string_view>

namespace tenji {

// The one command line the program runs, "CHCP 437", switches the console back to its plain
// character output before a fatal report. Here that means giving the terminal back: leaving
// full-screen mode, restoring its line settings and its standard character set. No command
// interpreter is started. Returns 0 when the command was carried out, 1 for any other command
// line, which is not run.
int RunCommandLine(std::string_view commandLine);

}  // namespace tenji
