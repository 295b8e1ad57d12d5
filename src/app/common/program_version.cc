#include "app/common/program_version.hh"

// The build passes the version of the project; it is written nowhere else.
#ifndef TENJI_VERSION
#error "TENJI_VERSION must be defined by the build"
#endif

namespace tenji {

std::string_view ProgramVersion() { return TENJI_VERSION; }

std::string VersionLine(std::string_view program) {
  return std::string(program) + " Ver." + std::string(ProgramVersion());
}

}  // namespace tenji
