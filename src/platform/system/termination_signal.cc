#include "platform/system/termination_signal.hh"

#include <poll.h>
#include <signal.h>

#include <cerrno>

#include "platform/system/signal_handler.hh"

namespace tenji {
namespace {

volatile std::sig_atomic_t terminationAsked = 0;
bool watching = false;

void RaiseFlag(int) { terminationAsked = 1; }

}  // namespace

const volatile std::sig_atomic_t* WatchTermination() {
  // Interrupted writes go on where they stopped, so the output never ends inside a command.
  SetSignalHandler(SIGTERM, RaiseFlag, SA_RESTART);
  std::signal(SIGPIPE, SIG_IGN);
  watching = true;
  return &terminationAsked;
}

bool WaitReadableUnlessTerminated(int fd) {
  pollfd wanted{fd, POLLIN, 0};
  if (!watching) {
    while (::poll(&wanted, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
  }
  // SIGTERM is held off between the look at the flag and the wait, and let through only inside
  // the wait, so that a signal arriving in between still ends the wait (ppoll is never
  // restarted after a handler).
  sigset_t termination;
  sigemptyset(&termination);
  sigaddset(&termination, SIGTERM);
  sigset_t before;
  sigprocmask(SIG_BLOCK, &termination, &before);
  sigset_t during = before;
  sigdelset(&during, SIGTERM);
  while (terminationAsked == 0 && ::ppoll(&wanted, 1, nullptr, &during) < 0 && errno == EINTR) {
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return terminationAsked == 0;
}

}  // namespace tenji
