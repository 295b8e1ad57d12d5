#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/document_format.hh"
#include "formats/pen.hh"
#include "formats/sheet_fit.hh"
#include "job/job_settings.hh"

namespace tenji {

// How every indent question of a BES document is answered when nobody stands at the embosser.
enum class IndentAnswer { Unchecked, LineStart, LineEnd };

// The line layout a queue asks for; Auto follows how the embosser is connected.
enum class LineLayoutChoice { Auto, Parallel, Serial, File };

struct PageRange {
  int start = 1;
  int end = 0;  // 0: up to the last page
};

// One job as the converter's command line, the print filter's options or the printer
// application's attributes ask for it. Every range is one run of the job over the document.
struct JobRequest {
  std::string document;                  // "-": standard input
  std::optional<DocumentFormat> format;  // unset: from the document's name
  // A device text: "LPT1:" parallel, "COM1:9600,N,8,1" serial, "SCRN:" the screen, any other
  // name a file. Its kind decides the line layout of the stream, unless `layout` names one.
  std::string deviceText = "LPT1:";
  LineLayoutChoice layout = LineLayoutChoice::Auto;
  std::vector<PageRange> ranges{PageRange{}};
  int copies = 1;
  int leftMargin = 0;
  Pen pen = Pen::Standard;
  IndentAnswer indent = IndentAnswer::Unchecked;
  std::string svgDirectory;  // empty: no page pictures
  // What pages of BRF, PEF or Unicode braille larger than the sheet, or with eight-dot cells, get.
  SheetFitChoices fit;
};

// One parser a value, shared by every program: each takes the whole text and refuses anything
// else with nullopt; the programs say in their own words what they take.
std::optional<int> ParseCopies(std::string_view text);      // 1 to 32767
std::optional<int> ParseLeftMargin(std::string_view text);  // 0 to 10
std::optional<int> ParseStartPage(std::string_view text);   // 1 to 32767
std::optional<int> ParseEndPage(std::string_view text);     // 0 (the last page) to 32767
// "1-3,5,7-": n, n-m, n- (to the last page) and -m (from the first page), in the order given.
std::optional<std::vector<PageRange>> ParsePageRanges(std::string_view text);
// standard, large or small, in any letter case.
std::optional<Pen> ParsePen(std::string_view text);
// Off, LineStart or LineEnd (also start and end), in any letter case.
std::optional<IndentAnswer> ParseIndentAnswer(std::string_view text);
// Auto, Parallel, Serial or File, in any letter case.
std::optional<LineLayoutChoice> ParseLineLayout(std::string_view text);
// bes, base, brf, pef, unicode or text, as written.
std::optional<DocumentFormat> ParseDocumentFormat(std::string_view text);
// refuse, cut or split, in any letter case.
std::optional<OversizeChoice> ParseOversize(std::string_view text);
// refuse or drop, in any letter case.
std::optional<EightDotChoice> ParseEightDot(std::string_view text);

// The line layout of a chosen one: that of a parallel port, a serial line or a file.
// Auto is decided by the caller from the connection, and gives the parallel one here.
LineLayout LineLayoutOf(LineLayoutChoice layout);

// The settings of one run of the request: its document, format (given, else by its name's
// extension, else BASE), device and options over one page range.
JobSettings JobSettingsOf(const JobRequest& request, const PageRange& range);

}  // namespace tenji
