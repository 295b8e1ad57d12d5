#pragma once

#include <optional>
#include <string>

namespace tenji {

// The message of an error number in Shift-JIS, or nothing for a number without a message.
std::optional<std::string> ErrorMessage(int number);

}  // namespace tenji
