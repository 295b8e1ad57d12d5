#pragma once

#include <string>

namespace tenji {

// The line written on standard error when the program must stop for an error, in the code set
// of the terminal: the number, and its message where the table has one.
std::string FatalReport(int number);

}  // namespace tenji
