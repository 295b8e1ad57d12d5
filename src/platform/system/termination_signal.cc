#include "platform/system/termination_signal.hh"

#include <signal.h>

#include "platform/system/signal_handler.hh"

namespace tenji {
namespace {

volatile std::sig_atomic_t terminationAsked = 0;

void RaiseFlag(int) { terminationAsked = 1; }

}  // namespace

const volatile std::sig_atomic_t* WatchTermination() {
  // Interrupted writes go on where they stopped, so the output never ends inside a command.
  SetSignalHandler(SIGTERM, RaiseFlag, SA_RESTART);
  std::signal(SIGPIPE, SIG_IGN);
  return &terminationAsked;
}

}  // namespace tenji
