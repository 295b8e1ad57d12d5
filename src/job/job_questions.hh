#pragma once

#include <cstdint>

#include "formats/page_sink.hh"

namespace tenji {

// What a running job asks the one who runs it. The dialogue asks the operator at the console;
// the converter and the print filter answer from what their user gave them beforehand.
class JobQuestions {
 public:
  virtual ~JobQuestions() = default;
  // Asked between two codes of a document, and after a figure dot that had to wait for a slow
  // device: true when the job is to stop here. Never waits while nobody asks for a stop.
  virtual bool AbortConfirmed() = 0;
  // The indent `indent` met on `line` (0-based), when the indent check is on: does it start
  // the lines or end them?
  virtual IndentSide AskIndent(std::int16_t line, std::int16_t indent) = 0;
};

}  // namespace tenji
