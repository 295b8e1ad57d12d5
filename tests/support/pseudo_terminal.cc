#include "support/pseudo_terminal.hh"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace tenji::testing {

PseudoTerminal::PseudoTerminal() {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  const char* name = ::ptsname(master_);
  if (name == nullptr) throw std::runtime_error("no pseudo-terminal name");
  slavePath_ = name;
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) throw std::runtime_error("cannot open " + slavePath_);
}

PseudoTerminal::~PseudoTerminal() {
  CloseSlave();
  if (master_ >= 0) ::close(master_);
}

void PseudoTerminal::CloseSlave() {
  if (slave_ >= 0) ::close(slave_);
  slave_ = -1;
}

std::string PseudoTerminal::ReadAvailable(std::chrono::milliseconds quiet) {
  std::string read;
  char chunk[4096];
  for (;;) {
    pollfd watch{master_, POLLIN, 0};
    if (::poll(&watch, 1, static_cast<int>(quiet.count())) <= 0 || !(watch.revents & POLLIN))
      return read;
    ssize_t n = ::read(master_, chunk, sizeof chunk);
    if (n <= 0) return read;
    read.append(chunk, static_cast<std::size_t>(n));
  }
}

LineReader::LineReader(int master, double bytesPerSecond, Pace pace)
    : master_(master), bytesPerSecond_(bytesPerSecond), pace_(pace), thread_([this] { Run(); }) {}

LineReader::~LineReader() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void LineReader::SetPace(Pace pace) { pace_ = pace; }

void LineReader::Run() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kTick = std::chrono::milliseconds(20);
  char chunk[4096];
  Pace last = pace_;
  auto paceStart = Clock::now();
  std::size_t readSincePaceStart = 0;
  while (!stop_) {
    Pace pace = pace_;
    if (pace != last) {
      last = pace;
      paceStart = Clock::now();
      readSincePaceStart = 0;
    }
    if (pace == Pace::Paused) {
      std::this_thread::sleep_for(kTick);
      continue;
    }
    std::size_t allowed = sizeof chunk;
    if (pace == Pace::Paced) {
      double seconds = std::chrono::duration<double>(Clock::now() - paceStart).count();
      double due = seconds * bytesPerSecond_ - static_cast<double>(readSincePaceStart);
      if (due < 1.0) {
        std::this_thread::sleep_for(kTick);
        continue;
      }
      allowed = std::min(allowed, static_cast<std::size_t>(due));
    }
    pollfd watch{master_, POLLIN, 0};
    int ready = ::poll(&watch, 1, static_cast<int>(kTick.count()));
    if (ready <= 0) continue;
    ssize_t n = ::read(master_, chunk, allowed);
    if (n > 0) {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.append(chunk, static_cast<std::size_t>(n));
      readSincePaceStart += static_cast<std::size_t>(n);
      std::size_t before = total_.fetch_add(static_cast<std::size_t>(n));
      std::size_t watched = watched_;
      if (watched != 0 && before < watched && before + static_cast<std::size_t>(n) >= watched)
        reachedAt_ = Clock::now();
      continue;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // Every slave is closed and nothing is left: the end of the stream.
    break;
  }
  ended_ = true;
}

std::string LineReader::Finish(std::chrono::seconds limit) {
  SetPace(Pace::Fast);
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ended_ && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

}  // namespace tenji::testing
