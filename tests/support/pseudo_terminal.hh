#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace tenji::testing {

// A pseudo-terminal standing in for a serial line: the program opens `slavePath`, the test
// reads what it sent from the master side. The test keeps the slave open itself until
// `CloseSlave`, so that the master reports the end of the stream only after the program has
// closed its side too.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int master() const { return master_; }
  const std::string& slavePath() const { return slavePath_; }
  void CloseSlave();
  // Whatever the master can read without waiting more than `quiet` for the next byte.
  std::string ReadAvailable(std::chrono::milliseconds quiet = std::chrono::milliseconds(100));

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

// Reads the master side of a pseudo-terminal in a thread of its own, as a printer on a serial
// line takes bytes: at a set pace, as fast as it can, or not at all. The line's buffers fill
// when it reads slowly, and then the program's writes stop being taken. Ends when every slave
// is closed and all has been read.
class LineReader {
 public:
  enum class Pace { Paced, Fast, Paused };
  LineReader(int master, double bytesPerSecond, Pace pace);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  void SetPace(Pace pace);
  std::size_t BytesRead() const { return total_.load(); }
  // Notes the moment at which `bytes` in all have been read; `ReachedAt` tells it afterwards.
  void Watch(std::size_t bytes) { watched_ = bytes; }
  std::chrono::steady_clock::time_point ReachedAt() const { return reachedAt_.load(); }
  // Waits for the end of the stream (at most `limit`) and returns all that was read.
  std::string Finish(std::chrono::seconds limit = std::chrono::seconds(30));

 private:
  void Run();

  int master_;
  double bytesPerSecond_;
  std::atomic<Pace> pace_;
  std::atomic<std::size_t> total_{0};
  std::atomic<std::size_t> watched_{0};
  std::atomic<std::chrono::steady_clock::time_point> reachedAt_{};
  std::atomic<bool> ended_{false};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string received_;
  std::thread thread_;
};

}  // namespace tenji::testing
