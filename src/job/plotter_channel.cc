#include "job/plotter_channel.hh"

#include <algorithm>
#include <cstring>

#include "platform/system/error_numbers.hh"

namespace tenji {
namespace {

constexpr std::size_t kFlushThreshold = 64 * 1024;

}  // namespace

DeviceKind ClassifyDevice(std::string_view deviceText) { return ParseDeviceText(deviceText).kind; }

LineLayout LayoutForDevice(std::string_view deviceText) {
  switch (ClassifyDevice(deviceText)) {
    case DeviceKind::Parallel: return {"\r\n", 80};
    case DeviceKind::Serial: return {"\r", 0};  // the printer expects CR alone on serial lines
    case DeviceKind::Screen: return {"\n", 0};
    case DeviceKind::File: return {"\r\n", 0};
  }
  return {"\r\n", 0};
}

PlotterChannel::PlotterChannel(ByteSink& sink, LineLayout layout, const ErrorTrap& trap)
    : sink_(sink), layout_(std::move(layout)), trap_(trap), buffer_(kFlushThreshold + 256) {}

PlotterChannel::~PlotterChannel() = default;

void PlotterChannel::Grow(std::size_t count) {
  buffer_.resize(std::max(buffer_.size() * 2, used_ + count));
}

void PlotterChannel::Append(std::string_view text) {
  if (layout_.lineWidth <= 0) {
    Put(text.data(), text.size());
    return;
  }
  const char* next = text.data();
  const char* const end = next + text.size();
  while (next < end) {
    // Printable characters are copied in runs up to the next forced break.
    std::size_t room = static_cast<std::size_t>(layout_.lineWidth - column_);
    std::size_t limit = std::min(room, static_cast<std::size_t>(end - next));
    std::size_t run = 0;
    while (run < limit && static_cast<unsigned char>(next[run]) >= 32) ++run;
    Put(next, run);
    next += run;
    column_ += static_cast<int>(run);
    if (column_ == layout_.lineWidth) {
      Put(layout_.lineEnd.data(), layout_.lineEnd.size());
      column_ = 0;
      continue;
    }
    if (next == end) break;
    // A control character: it takes no column, but CR starts the line again and a backspace
    // steps back one.
    Put(next, 1);
    if (*next == '\r')
      column_ = 0;
    else if (*next == '\b' && column_ > 0)
      --column_;
    ++next;
  }
}

void PlotterChannel::Write(std::string_view text) {
  Append(text);
  if (unbuffered_ || used_ >= kFlushThreshold) Flush();
}

void PlotterChannel::WriteCommand(std::string_view command) {
  if (layout_.lineWidth <= 0) {
    Put(command.data(), command.size());
  } else {
    for (;;) {
      std::size_t room = static_cast<std::size_t>(layout_.lineWidth - column_);
      if (command.size() < room) {
        Put(command.data(), command.size());
        column_ += static_cast<int>(command.size());
        break;
      }
      // The line is full: the break falls where it falls, also inside a number.
      Put(command.data(), room);
      Put(layout_.lineEnd.data(), layout_.lineEnd.size());
      column_ = 0;
      command.remove_prefix(room);
      if (command.empty()) break;
    }
  }
  if (unbuffered_ || used_ >= kFlushThreshold) Flush();
}

void PlotterChannel::WriteLineEnd() { Write(layout_.lineEnd); }

void PlotterChannel::Flush() {
  if (used_ == 0) return;
  try {
    while (used_ > 0) {
      RetryUntilDone(trap_, [&] {
        if (used_ == 0) return 0;  // the device took it all before it failed
        WriteOutcome outcome = sink_.Write(std::string_view(buffer_.data(), used_));
        // Retry must send only what the device did not take, or a dot command would be
        // embossed twice.
        std::size_t accepted = std::min(outcome.accepted, used_);
        std::memmove(buffer_.data(), buffer_.data() + accepted, used_ - accepted);
        used_ -= accepted;
        // A device that takes nothing and reports nothing would be asked for ever.
        if (outcome.error == 0 && accepted == 0) return kErrorDeviceFault;
        return outcome.error;
      });
    }
  } catch (...) {
    // The operator gave this write up: closing the channel must not try it again behind
    // their back. What the device took stays written.
    used_ = 0;
    throw;
  }
}

}  // namespace tenji
