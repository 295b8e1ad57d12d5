#pragma once

#include <cstdint>
#include <string>

#include "job/job_context.hh"

namespace tenji {

// The indent question on row 4: the operator says whether the indent v met on `line` is a
// line-start indent. Returns the chosen word ("行頭" or "行末"), empty after Esc.
std::string AskIndent(JobContext& job, std::int16_t line, std::int16_t v);

// The word of the answer that makes an indent a line-start indent.
const std::string& LineStartWord();

}  // namespace tenji
