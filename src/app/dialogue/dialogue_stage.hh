#pragma once

namespace tenji {

// The places of the dialogue. Every stage returns the one that follows it.
enum class Stage {
  Title,
  Drive,
  Chooser,
  FormatCheck,
  Destination,
  Page,
  Copies,
  Margin,
  Pen,
  IndentCheck,
  Confirm,
  EndPrompt,
  Finished,
};

}  // namespace tenji
