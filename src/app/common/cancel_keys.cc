#include "app/common/cancel_keys.hh"

namespace tenji {

std::string CancellableKeys::PollKey(const ScreenModel& screen) {
  if (cancelled_ != nullptr && *cancelled_ != 0) {
    confirming_ = true;
    return " ";
  }
  return script_.PollKey(screen);
}

std::string CancellableKeys::WaitKey(const ScreenModel& screen) {
  // Only the abort question follows a poll that reported a key; an indent question asked while
  // the cancel is pending still gets its scripted answer.
  if (confirming_) {
    confirming_ = false;
    answered_ = true;
    return "Y";
  }
  return script_.WaitKey(screen);
}

}  // namespace tenji
