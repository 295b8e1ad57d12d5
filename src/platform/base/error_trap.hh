#pragma once

#include <functional>
#include <string>

#include "platform/base/program_error.hh"

namespace tenji {

// One failure of an operation, by its number in the error message table.
struct ErrorReport {
  int number = 0;
  // The chooser found nothing at all to list; Retry lists the root again instead of repeating an
  // operation.
  bool emptyRootSignal = false;
};

// The single error path. Every failing open, read, write, change of directory, conversion or
// division calls the installed trap. The trap returns only when the operator wants the failed
// operation run again; every other decision leaves by an exception the trap throws itself.
using ErrorTrap = std::function<void(const ErrorReport&)>;

// Thrown by a trap that ends the job (the converter's trap, or Abort in the dialogue).
struct JobAbandoned : ProgramError {
  explicit JobAbandoned(const ErrorReport& abandoned = {})
      : ProgramError("the job was abandoned after error " + std::to_string(abandoned.number)),
        report(abandoned) {}
  ErrorReport report;
};

// Runs one operation until it succeeds. `attempt` returns 0 on success or an error number; each
// failure goes to the trap, and the trap's return means "try exactly this operation again".
template <class Attempt>
void RetryUntilDone(const ErrorTrap& trap, Attempt&& attempt) {
  for (;;) {
    int error = attempt();
    if (error == 0) return;
    trap(ErrorReport{error, false});
  }
}

// Reports an error that no retry can mend (overflow, division by zero); Retry repeats the same
// computation, which fails the same way, so only Abort ever leaves.
[[noreturn]] void RaiseUnrecoverable(const ErrorTrap& trap, int number);

}  // namespace tenji
