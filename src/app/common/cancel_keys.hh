#pragma once

#include <csignal>
#include <string>

#include "platform/screen/key_input.hh"

namespace tenji {

// The keys of a job run without an operator: the answers of `script`, and, once `cancelled` is
// raised (by a signal handler), a key press at the next abort poll followed by Yes to "中止=",
// so the job ends where the readers poll: between two codes, never inside a plotter command.
class CancellableKeys : public KeyInput {
 public:
  CancellableKeys(KeyInput& script, const volatile std::sig_atomic_t* cancelled)
      : script_(script), cancelled_(cancelled) {}

  std::string PollKey(const ScreenModel& screen) override;
  std::string WaitKey(const ScreenModel& screen) override;
  // Whether the cancel has been answered: the job then ended at an abort poll.
  bool Cancelled() const { return answered_; }

 private:
  KeyInput& script_;
  const volatile std::sig_atomic_t* cancelled_;
  bool confirming_ = false;
  bool answered_ = false;
};

}  // namespace tenji
