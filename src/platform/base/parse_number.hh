#pragma once

#include <string_view>

namespace tenji {

// A decimal number that makes up the whole text (an optional minus sign, then digits), within
// low to high. On success it is stored in value; otherwise value is left alone.
bool ParseNumber(std::string_view text, int low, int high, int& value);

}  // namespace tenji
