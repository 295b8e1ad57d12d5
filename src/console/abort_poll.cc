#include "console/abort_poll.hh"

#include "platform/screen_model.hh"

namespace tenji {

// Placeholder until the Yes/No question exists: a key is taken and ignored.
std::string AbortPoll(Console& console) {
  console.keys.PollKey(console.screen);
  return {};
}

}  // namespace tenji
