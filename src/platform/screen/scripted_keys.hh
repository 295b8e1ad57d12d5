#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/screen/key_input.hh"

namespace tenji {

// Keys for tests and for the converter: a queue of key texts. PollKey takes from `pollKeys`
// only, so a job sees no key unless a test asks for one; WaitKey takes from `waitKeys`, and an
// empty queue there is a fault of the script rather than a wait for ever.
class ScriptedKeys : public KeyInput {
 public:
  ScriptedKeys() = default;
  explicit ScriptedKeys(std::vector<std::string> keys) : waitKeys(keys.begin(), keys.end()) {}

  std::string PollKey(const ScreenModel&) override;
  std::string WaitKey(const ScreenModel&) override;

  std::deque<std::string> waitKeys;
  std::deque<std::string> pollKeys;
  // When set, an exhausted waitKeys queue starts again from this cycle (the converter answers
  // every indent question the same way).
  std::vector<std::string> repeatWhenEmpty;
  int waits = 0;
};

struct ScriptExhausted {};

// Named keys in the form the widgets receive them.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackSpace = "\b";
inline const std::string kUp = std::string("\0H", 2);
inline const std::string kLeft = std::string("\0K", 2);
inline const std::string kRight = std::string("\0M", 2);
inline const std::string kDown = std::string("\0P", 2);
inline const std::string kDelete = std::string("\0S", 2);
}  // namespace keys

}  // namespace tenji
