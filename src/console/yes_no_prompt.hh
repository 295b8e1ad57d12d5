#pragma once

#include <string>
#include <string_view>

#include "platform/screen/key_input.hh"

namespace tenji {

// Writes prompt and offers "Yes No" behind it, starting at defaultAnswer ("Y" or "N"), which
// follows the highlight like a menu value. Returns "Y" or "N"; Esc answers "N" and leaves "No"
// behind the prompt.
std::string YesNoPrompt(Console& console, std::string_view prompt, std::string& defaultAnswer);

}  // namespace tenji
