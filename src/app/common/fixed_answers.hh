#pragma once

#include <csignal>
#include <cstdint>

#include "job/job_questions.hh"

namespace tenji {

// The job's questions answered without an operator: every indent as the user said beforehand,
// and a stop at the first abort question after `cancelled` is raised (by a signal handler), so
// the job ends where the readers ask: between two codes, never inside a plotter command.
class FixedAnswers final : public JobQuestions {
 public:
  FixedAnswers(IndentSide indents, const volatile std::sig_atomic_t* cancelled)
      : indents_(indents), cancelled_(cancelled) {}

  bool AbortConfirmed() override;
  IndentSide AskIndent(std::int16_t line, std::int16_t indent) override;
  // Whether the job has been told to stop: it then ended at that abort question.
  bool Stopped() const { return stopped_; }

 private:
  IndentSide indents_;
  const volatile std::sig_atomic_t* cancelled_;
  bool stopped_ = false;
};

}  // namespace tenji
