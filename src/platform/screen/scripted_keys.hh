#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/base/program_error.hh"
#include "platform/screen/key_input.hh"
#include "platform/screen/key_names.hh"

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
  void Show(const ScreenModel&) override { ++shows; }

  std::deque<std::string> waitKeys;
  std::deque<std::string> pollKeys;
  // When set, an exhausted waitKeys queue starts again from this cycle (the converter answers
  // every indent question the same way).
  std::vector<std::string> repeatWhenEmpty;
  int waits = 0;
  int shows = 0;
};

// A key script ran out of keys while a widget still waited: a fault of the script.
struct ScriptExhausted : ProgramError {
  ScriptExhausted() : ProgramError("the key script has no key left") {}
};

}  // namespace tenji
