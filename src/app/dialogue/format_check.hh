#pragma once

#include <string>

#include "app/dialogue/dialogue_stage.hh"
#include "app/dialogue/dialogue_state.hh"

namespace tenji {

// The line that stands for a document whose header does not match its format:
// 未対応の書式です。X(<the marks read>) O(<the marks expected>), in Shift-JIS.
std::string UnsupportedFormatLine(DocumentFormat format, const std::string& marksRead);

// Opens the document briefly and lets its format's header check decide. A document that does
// not match gets UnsupportedFormatLine at the cursor and the run goes to the end prompt.
Stage FormatCheck(Dialogue& dialogue);

}  // namespace tenji
