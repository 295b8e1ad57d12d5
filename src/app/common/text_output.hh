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

}  // namespace tenji
