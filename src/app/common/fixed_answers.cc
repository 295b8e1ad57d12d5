#include "app/common/fixed_answers.hh"

namespace tenji {

bool FixedAnswers::AbortConfirmed() {
  if (!stopped_ && stopAsked_ && stopAsked_()) stopped_ = true;
  return stopped_;
}

IndentSide FixedAnswers::AskIndent(std::int16_t, std::int16_t) { return indents_; }

}  // namespace tenji
