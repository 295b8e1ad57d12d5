#pragma once

#include <string>

namespace tenji {

// Asks the server at the local socket `socketPath` to save its state now; empty when it did,
// else what went wrong, in words.
std::string RequestStateSave(const std::string& socketPath);

}  // namespace tenji
