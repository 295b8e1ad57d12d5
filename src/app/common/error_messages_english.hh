#pragma once

#include <string>

namespace tenji {

// An English line for the error numbers the program raises itself, for logs read by people
// who do not read the Japanese message; "error" for the others.
std::string EnglishErrorMessage(int number);

}  // namespace tenji
