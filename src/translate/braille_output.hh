#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/io_interfaces.hh"
#include "translate/page_layout.hh"

namespace tenji {

// What a translation is written as.
enum class BrailleOutputForm {
  Base,     // a BASE document
  Kana,     // the kana braille in UTF-8, a line of text for each braille line
  Unicode,  // the cells as Unicode braille (U+2800 the blank cell), a line for each line
};

std::optional<BrailleOutputForm> ParseBrailleOutputForm(std::string_view name);

// Takes the translation as laid-out pages, or as unwrapped lines, and writes it in its form.
// In the text forms every line ends in LF and every page in a form feed after its last line;
// unwrapped lines have no pages. Writes go out in large pieces; a failed write throws
// DocumentWriteFailed (formats/base_writer.hh).
class BrailleOutput : public LaidOutPages {
 public:
  virtual void Line(const LaidOutLine& line) = 0;
  // Sends what is left; nothing may follow.
  virtual void Finish() = 0;
};

std::unique_ptr<BrailleOutput> MakeBrailleOutput(BrailleOutputForm form, ByteSink& sink);

// The cells as Unicode braille in UTF-8.
std::string UnicodeBraille(const BrailleLine& cells);

}  // namespace tenji
