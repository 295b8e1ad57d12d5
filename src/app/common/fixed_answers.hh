#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "job/job_questions.hh"

namespace tenji {

// The job's questions answered without an operator: every indent as the user said beforehand,
// and a stop at the first abort question once `stopAsked` says so (a signal came, a cancel was
// asked), so the job ends where the readers ask: between two codes, never inside a plotter
// command.
class FixedAnswers final : public JobQuestions {
 public:
  FixedAnswers(IndentSide indents, std::function<bool()> stopAsked)
      : indents_(indents), stopAsked_(std::move(stopAsked)) {}

  bool AbortConfirmed() override;
  IndentSide AskIndent(std::int16_t line, std::int16_t indent) override;
  // Whether the job has been told to stop: it then ended at that abort question.
  bool Stopped() const { return stopped_; }

 private:
  IndentSide indents_;
  std::function<bool()> stopAsked_;
  bool stopped_ = false;
};

}  // namespace tenji
