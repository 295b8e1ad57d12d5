#pragma once

#include <string>

#include "platform/base/display_profile.hh"

namespace tenji {

class ScreenModel;

// The keyboard and the display behind the screen model: a real terminal or a test script.
// Keys are texts of 0, 1 or 2 bytes: empty for none, one character for an ordinary key, or 0
// followed by the extended code for cursor and editing keys.
class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // Never waits. A terminal may show the screen here, at a throttled rate.
  virtual std::string PollKey(const ScreenModel& screen) = 0;
  // Shows the screen, then waits for a key without using the processor.
  virtual std::string WaitKey(const ScreenModel& screen) = 0;
  // Shows the screen now if it changed, without reading keys: while the program waits for
  // something else than the keyboard (a device that takes nothing) the operator still sees it.
  virtual void Show(const ScreenModel& screen) { (void)screen; }
};

// What every widget works on: the screen model and the keys.
struct Console {
  ScreenModel& screen;
  KeyInput& keys;
  DisplayProfile profile;
};

}  // namespace tenji
