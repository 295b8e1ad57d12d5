#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/device_text.hh"
#include "platform/base/error_trap.hh"
#include "platform/base/io_interfaces.hh"

namespace tenji {

// How the device named by a device text takes plotter text: its line end and, for the parallel
// port, the line width after which a line end is forced.
struct LineLayout {
  std::string lineEnd;
  int lineWidth = 0;  // 0: lines are never broken
};

DeviceKind ClassifyDevice(std::string_view deviceText);
LineLayout LayoutForDevice(std::string_view deviceText);

// The output device as the job writes to it: text pieces one after another, line ends where
// the job asks for them, and the forced breaks of the line width. The count of the line width
// runs across the whole job. Output is buffered; a failed write goes to the error trap, and
// Retry sends what the device has not yet accepted, so nothing is lost or sent twice.
class PlotterChannel {
 public:
  PlotterChannel(ByteSink& sink, LineLayout layout, const ErrorTrap& trap);
  ~PlotterChannel();
  PlotterChannel(const PlotterChannel&) = delete;
  PlotterChannel& operator=(const PlotterChannel&) = delete;

  void Write(std::string_view text);
  // A plotter command: printable characters only, so the line width is counted without looking
  // at each character. It is written once per dot.
  void WriteCommand(std::string_view command);
  void WriteLineEnd();
  // Hands everything written so far to the device.
  void Flush();
  // Every write goes to the device at once (the screen, which shows text as it comes).
  void SetUnbuffered() { unbuffered_ = true; }

 private:
  void Append(std::string_view text);
  void Put(const char* bytes, std::size_t count) {
    if (used_ + count > buffer_.size()) Grow(count);
    std::memcpy(buffer_.data() + used_, bytes, count);
    used_ += count;
  }
  void Grow(std::size_t count);

  ByteSink& sink_;
  LineLayout layout_;
  const ErrorTrap& trap_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int column_ = 0;
  bool unbuffered_ = false;
};

}  // namespace tenji
