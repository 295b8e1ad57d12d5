#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "job/job_questions.hh"
#include "platform/base/error_trap.hh"
#include "platform/screen/key_input.hh"

namespace tenji {

// The job's questions put to the operator with the console widgets: the abort poll between two
// codes and the indent question on row 4.
class OperatorQuestions final : public JobQuestions {
 public:
  // `stopAsked` (when given) tells that the job is to stop without asking the operator.
  OperatorQuestions(Console& console, const ErrorTrap& trap, std::function<bool()> stopAsked = {})
      : console_(console), trap_(trap), stopAsked_(std::move(stopAsked)) {}

  bool AbortConfirmed() override;
  // Esc leaves the indent question without a word; the indent then ends the lines.
  IndentSide AskIndent(std::int16_t line, std::int16_t indent) override;

 private:
  Console& console_;
  const ErrorTrap& trap_;
  std::function<bool()> stopAsked_;
};

}  // namespace tenji
