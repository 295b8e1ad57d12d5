#pragma once

#include <stdexcept>

namespace tenji {

// The root of the program's own exceptions, so that an entry point catches one type.
struct ProgramError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tenji
