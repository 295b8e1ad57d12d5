#pragma once

#include "platform/base/io_interfaces.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

// The screen as an output device ("SCRN:"): the plotter text is shown instead of sent, and each
// line feed is a new screen line.
class ScreenSink : public ByteSink {
 public:
  explicit ScreenSink(ScreenModel& screen) : screen_(screen) {}
  WriteOutcome Write(std::string_view bytes) override;

 private:
  ScreenModel& screen_;
};

}  // namespace tenji
