#pragma once

#include <chrono>

#include "platform/base/io_interfaces.hh"
#include "platform/system/owned_fd.hh"
#include "platform/system/port_timing.hh"

namespace tenji {

// A printer port opened without blocking (O_NONBLOCK): a write takes what the port takes within
// one slice, waiting for it with poll, and returns with the rest left for the next write. Once
// it has waited the time-out in all since the port last took a byte, the write reports error
// 24, and the count starts again. Closing waits for the port to send what its driver still
// holds, for as long as it goes on sending (and at most the time-out without progress), unless
// it failed and has taken nothing since.
class PacedSink : public ByteSink {
 public:
  PacedSink(OwnedFd fd, std::size_t bytesPerSecond, PortTiming timing = {});
  ~PacedSink() override;
  PacedSink(const PacedSink&) = delete;
  PacedSink& operator=(const PacedSink&) = delete;

  WriteOutcome Write(std::string_view bytes) override;
  std::size_t PacedBytesPerSecond() const override { return bytesPerSecond_; }

 private:
  WriteOutcome WriteWithinSlice(std::string_view bytes);
  void DrainBeforeClose();

  OwnedFd owned_;
  int fd_;
  std::size_t bytesPerSecond_;
  std::chrono::steady_clock::duration slice_;
  std::chrono::steady_clock::duration timeout_;
  std::chrono::steady_clock::duration waited_{};  // since the port last took a byte
  bool failed_ = false;  // the last failure has not been followed by a byte taken
};

}  // namespace tenji
