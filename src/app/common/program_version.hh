#pragma once

#include <string>
#include <string_view>

namespace tenji {

// The programs' version as the project gives it, for instance "0.5".
std::string_view ProgramVersion();

// "<program> Ver.<version>": what --version prints, and how the dialogue's title line begins.
std::string VersionLine(std::string_view program);

}  // namespace tenji
