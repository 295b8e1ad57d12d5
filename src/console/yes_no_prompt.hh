#pragma once

#include <string_view>

#include "platform/base/answer.hh"

#include "platform/screen/key_input.hh"

namespace tenji {

// Writes prompt and offers "Yes No" behind it, starting at defaultAnswer, which follows the
// highlight like a menu value. Esc answers No and leaves "No" behind the prompt.
Answer YesNoPrompt(Console& console, std::string_view prompt, Answer& defaultAnswer);

}  // namespace tenji
