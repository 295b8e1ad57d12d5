#include "app/common/fixed_answers.hh"

namespace tenji {

bool FixedAnswers::AbortConfirmed() {
  if (cancelled_ != nullptr && *cancelled_ != 0) stopped_ = true;
  return stopped_;
}

IndentSide FixedAnswers::AskIndent(std::int16_t, std::int16_t) { return indents_; }

}  // namespace tenji
