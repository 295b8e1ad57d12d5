#include "platform/base/error_trap.hh"

namespace tenji {

void RaiseUnrecoverable(const ErrorTrap& trap, int number) {
  for (;;) trap(ErrorReport{number, false});
}

}  // namespace tenji
