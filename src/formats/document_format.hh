#pragma once

#include <string_view>

namespace tenji {

// The job reads BES and BASE documents itself. The exchange formats of cells (BRF, PEF and
// Unicode braille text) reach it as the BASE document of their pages (app/common), so that
// they give the stream of the BASE document with the same cells; a text of print Japanese
// reaches it as the BASE document of its translation.
enum class DocumentFormat { Bes, Base, Brf, Pef, UnicodeBraille, Text };

// The two rules that tell the format from a name. They differ on purpose: the console program
// takes the chooser's upper-case 8.3 names as they stand, the converter takes the paths of
// today's file systems, whose names come in any letter case.

// Bes when the name ends in exactly "BES" (upper case), Base otherwise.
DocumentFormat FormatOfFileName(std::string_view fileName);

// Bes when the extension is ".bes" in any letter case, Base otherwise.
DocumentFormat FormatOfDocumentPath(std::string_view path);

}  // namespace tenji
