#include "platform/system/termination_signal.hh"

#include <signal.h>

namespace tenji {
namespace {

volatile std::sig_atomic_t terminationAsked = 0;

void RaiseFlag(int) { terminationAsked = 1; }

}  // namespace

const volatile std::sig_atomic_t* WatchTermination() {
  struct sigaction action {};
  action.sa_handler = RaiseFlag;
  sigemptyset(&action.sa_mask);
  // Interrupted writes go on where they stopped, so the output never ends inside a command.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  return &terminationAsked;
}

}  // namespace tenji
