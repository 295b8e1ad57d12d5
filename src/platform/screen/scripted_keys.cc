#include "platform/screen/scripted_keys.hh"

namespace tenji {

std::string ScriptedKeys::PollKey(const ScreenModel&) {
  if (pollKeys.empty()) return {};
  std::string key = pollKeys.front();
  pollKeys.pop_front();
  return key;
}

std::string ScriptedKeys::WaitKey(const ScreenModel&) {
  ++waits;
  if (waitKeys.empty()) {
    if (repeatWhenEmpty.empty()) throw ScriptExhausted{};
    waitKeys.assign(repeatWhenEmpty.begin(), repeatWhenEmpty.end());
  }
  std::string key = waitKeys.front();
  waitKeys.pop_front();
  return key;
}

}  // namespace tenji
