#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/base/io_interfaces.hh"

namespace tenji {

// Passes every write on to the output and notes in `failed` when the output itself failed, so
// that the message of the error can name the output.
class WatchedSink : public ByteSink {
 public:
  WatchedSink(std::unique_ptr<ByteSink> sink, bool& failed)
      : sink_(std::move(sink)), failed_(failed) {}
  WriteOutcome Write(std::string_view bytes) override {
    WriteOutcome outcome = sink_->Write(bytes);
    if (outcome.error != 0) failed_ = true;
    return outcome;
  }
  std::size_t PacedBytesPerSecond() const override { return sink_->PacedBytesPerSecond(); }

 private:
  std::unique_ptr<ByteSink> sink_;
  bool& failed_;
};

}  // namespace tenji
