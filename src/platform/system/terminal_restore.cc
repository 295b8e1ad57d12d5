#include "platform/system/terminal_restore.hh"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/system/signal_handler.hh"
#include "platform/system/write_all.hh"

namespace tenji {
namespace {

// Everything the signal handler touches is fixed before it is armed, so the handler needs
// nothing but write() and tcsetattr(), which may be called from a signal handler.
struct RestoreState {
  int fd = -1;
  bool haveSettings = false;
  termios settings{};
  char leave[256] = {};
  std::size_t leaveLength = 0;
};

RestoreState state;
volatile sig_atomic_t armed = 0;
bool handlersInstalled = false;

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void OnFatalSignal(int signalNumber) {
  RestoreTerminalNow();
  // SA_RESETHAND has put back the default action; the raised signal is delivered as soon as
  // the handler returns and ends the program as the signal would have.
  raise(signalNumber);
}

}  // namespace

void EndProgramBySignal(int signalNumber) {
  RestoreTerminalNow();
  SetSignalHandler(signalNumber, SIG_DFL, 0);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  // Inside the handler of this very signal it is blocked until the handler returns.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signalNumber);
  _exit(128 + signalNumber);
}

namespace {

void RestoreAtExit() { RestoreTerminalNow(); }

}  // namespace

void RememberTerminalSettings(int fd) {
  state.fd = fd;
  state.haveSettings = tcgetattr(fd, &state.settings) == 0;
}

void ArmTerminalRestore(const std::string& leaveSequence) {
  state.leaveLength = std::min(leaveSequence.size(), sizeof state.leave);
  std::memcpy(state.leave, leaveSequence.data(), state.leaveLength);
  armed = 1;
  if (handlersInstalled) return;
  handlersInstalled = true;
  for (int signalNumber : kFatalSignals) SetSignalHandler(signalNumber, OnFatalSignal, SA_RESETHAND);
  std::atexit(RestoreAtExit);
}

void ReleaseTerminalRestore() {
  if (!armed) return;
  armed = 0;
  if (state.fd >= 0 && state.haveSettings) tcsetattr(state.fd, TCSANOW, &state.settings);
}

bool TerminalRestoreArmed() { return armed != 0; }

void RestoreTerminalNow() {
  if (!armed) return;
  armed = 0;
  if (state.fd < 0) return;
  WriteAll(state.fd, std::string_view(state.leave, state.leaveLength));
  if (state.haveSettings) tcsetattr(state.fd, TCSANOW, &state.settings);
}

}  // namespace tenji
