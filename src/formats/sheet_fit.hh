#pragma once

#include <cstddef>
#include <string>

#include "formats/braille_page.hh"

namespace tenji {

inline constexpr std::size_t kSheetCells = 32;
inline constexpr std::size_t kSheetLines = 22;

// What to do with pages of cells made for a larger sheet: refuse the document, cut what lies
// past the sheet, or carry the lines past the 22nd onto a sheet of their own (cutting what is
// too wide). Nothing is rewrapped: contracted braille cannot be, short of translating it again.
enum class OversizeChoice { Refuse, Cut, Split };
// Dots 7 and 8 cannot be embossed: refuse the document, or emboss dots 1-6 of such cells.
enum class EightDotChoice { Refuse, Drop };

struct SheetFitChoices {
  OversizeChoice oversize = OversizeChoice::Refuse;
  EightDotChoice eightDot = EightDotChoice::Refuse;
};

// What the pages of a document held, page numbers and lines counted from 1. Only cells with
// dots and blanks before them count as content: blanks at a line's end and empty lines at a
// page's end are room the producer's sheet had, not content.
struct SheetFitFindings {
  int pages = 0;
  std::size_t widestLine = 0;
  int widestLinePage = 0;
  int widestLineNumber = 0;
  std::size_t longestPage = 0;
  int longestPageNumber = 0;
  std::size_t eightDotCells = 0;
  std::size_t cutCells = 0;  // cells with dots that were cut away
  bool TooLarge() const { return widestLine > kSheetCells || longestPage > kSheetLines; }
};

// Notes the next page in `findings` and makes it fit as `choices` say: a page within the sheet
// keeps its cells as they are; past the sheet, blanks and empty lines go, and Cut cuts, Split
// cuts the width only. Dots 7 and 8 go with Drop.
void FitPageToSheet(BraillePage& page, const SheetFitChoices& choices, SheetFitFindings& findings);

// Why a document is refused by `choices` after all its pages were seen, or empty when it is
// not. `wayOut` names the choices in the program's words, e.g. "--oversize cut or split".
std::string SheetFitRefusal(const SheetFitFindings& findings, const SheetFitChoices& choices,
                            const std::string& oversizeWayOut, const std::string& eightDotWayOut);

// The warnings of what the choices cost, empty where nothing was lost.
std::string SheetFitWarning(const SheetFitFindings& findings, const SheetFitChoices& choices);

}  // namespace tenji
