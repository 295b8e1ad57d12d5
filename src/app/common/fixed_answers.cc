#include "app/common/fixed_answers.hh"

namespace tenji {

bool FixedAnswers::AbortConfirmed() { return cancelled_ != nullptr && *cancelled_ != 0; }

IndentSide FixedAnswers::AskIndent(std::int16_t, std::int16_t) { return indents_; }

}  // namespace tenji
