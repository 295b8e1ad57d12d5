#pragma once

#include <string>
#include <string_view>

#include "platform/system/standard_streams.hh"

namespace tenji {

// Shift-JIS program text in the code set of the user's locale (UTF-8 where the locale says
// nothing useful).
std::string ForTerminal(std::string_view sjis);

// Bytes read from a document, shown as text: control bytes and bytes that are no character
// appear as \xNN, so a damaged file cannot drive the terminal.
std::string ShowBytes(std::string_view bytes);

// The same for the printing service's log, in UTF-8. The log doubles every backslash, so a
// byte is escaped as <NN> instead, and so are "<", ">" and the backslash themselves: the log
// shows each byte one way only.
std::string ShowBytesForLog(std::string_view bytes);

// Writes the help or the version text to standard output, where a failed write is a failure
// like that of the stream: the message on standard error and status 1; else status 0.
int WriteProgramText(std::string_view program, std::string_view text);

}  // namespace tenji
