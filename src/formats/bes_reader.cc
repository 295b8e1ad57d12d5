#include "formats/bes_reader.hh"

#include <algorithm>
#include <limits>

#include "console/abort_poll.hh"
#include "console/choice_menu.hh"
#include "formats/figure_block.hh"
#include "job/emboss.hh"
#include "platform/base/int16.hh"
#include "platform/screen/screen_model.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

constexpr std::uint8_t kFirstCellCode = 160;
constexpr std::uint8_t kLastCellCode = 223;
constexpr std::uint8_t kLineEndIndentCode = 245;
constexpr std::uint8_t kLineStartIndentCode = 246;
constexpr std::uint8_t kFigureBlockCode = 252;
constexpr std::uint8_t kNewLineCode = 253;
constexpr std::uint8_t kIndentedLineCode = 254;
constexpr std::int16_t kIndentBase = 160;

const std::string& LineStartWord() {
  static const std::string word = ToShiftJis("行頭");
  return word;
}

std::uint32_t ClampedPosition(std::int64_t position) {
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(position, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::int16_t IndentValue(std::uint8_t argument) {
  return static_cast<std::int16_t>(argument - kIndentBase);
}

// Line ends only separate the plotter text of braille lines that received cells.
void EndLineIfItHoldsCells(JobContext& job, const BesLineState& state) {
  if (state.lineStartIndent < state.column) job.plotter.WriteLineEnd();
}

void ReadLineStartIndent(JobContext& job, BesLineState& state, std::int16_t v) {
  if (!job.settings.IndentCheckOn()) {
    state.lineStartIndent = v;
  } else if (v == 0 && (state.lineStartIndent == 0 || state.lineEndIndent == 0)) {
    state.lineStartIndent = 0;
    state.lineEndIndent = 0;
  } else if (AskIndent(job, state.line, v) == LineStartWord()) {
    state.lineStartIndent = v;
  } else {
    state.lineEndIndent = v;
  }
}

}  // namespace

BesHeaderCheck CheckBesHeader(DocumentChannel& document) {
  BesHeaderCheck check;
  check.marksRead = document.ReadBytesAt(1, 8) + document.ReadBytesAt(22, 5);
  check.valid = check.marksRead == "%BET400%53322";
  return check;
}

std::string AskIndent(JobContext& job, std::int16_t line, std::int16_t v) {
  static const std::string kLineLabel = ToShiftJis("行目");
  static const std::string kIndentLabel = ToShiftJis("桁ｲﾝﾃﾞﾝﾄ=");
  static const std::string kWords = ToShiftJis("行頭 行末");
  ScreenModel& screen = job.console.screen;
  screen.MoveCursor(4, 1);
  screen.WriteNumber(Add16(job.trap, line, 1), false);
  screen.Write(kLineLabel);
  screen.WriteNumber(v, false);
  screen.Write(kIndentLabel);
  std::string value;
  std::string answer = ChoiceMenu(job.console, kWords, value);
  screen.MoveCursor(4, 1);
  screen.WriteBlanks(25);
  screen.LineEnd();
  screen.MoveCursor(4, 1);
  return answer;
}

PageResult ReadBesPage(JobContext& job, std::uint32_t position, bool printIt) {
  DocumentChannel& document = job.document;
  const std::int16_t pageLength = document.ReadInt16At(position);
  const std::int64_t pageEnd = std::int64_t{position} + pageLength;
  // A length of 0 or less would read the same page again or move backwards.
  const std::uint32_t next = pageLength > 0 ? ClampedPosition(pageEnd) : document.Length();
  if (!printIt) return {next, false};

  const std::int64_t fileEnd = std::int64_t{document.Length()} + 1;
  BesLineState state;
  // The first code is read even when the length leaves no room for it.
  do {
    const std::uint8_t code = document.ReadByte();
    bool pageEnds = false;
    if (code >= kFirstCellCode && code <= kLastCellCode) {
      EmbossCell(job, state.column, state.line, static_cast<BrailleCell>(code - kFirstCellCode));
      state.column = Add16(job.trap, state.column, 1);
    } else if (code == kNewLineCode || code == kIndentedLineCode) {
      EndLineIfItHoldsCells(job, state);
      state.column = code == kNewLineCode ? std::int16_t{0} : state.lineStartIndent;
      state.line = Add16(job.trap, state.line, 1);
    } else if (code == kLineEndIndentCode) {
      state.lineEndIndent = IndentValue(document.ReadByte());
    } else if (code == kLineStartIndentCode) {
      ReadLineStartIndent(job, state, IndentValue(document.ReadByte()));
    } else if (code == kFigureBlockCode) {
      EndLineIfItHoldsCells(job, state);
      FigureBlockOutcome block = ReadFigureBlock(job);
      // Text goes on with the character pen, whatever pen the figures chose.
      job.plotter.Write(PenCommand(job.settings.pen));
      if (block.aborted) return {next, true};
      pageEnds = block.endsPage;
    }
    // Code 13 and every code without a meaning are read and passed over.
    if (AbortPoll(job.console) == Answer::Yes) return {next, true};
    if (pageEnds) break;
  } while (document.Position() < pageEnd && document.Position() < fileEnd);
  return {next, false};
}

}  // namespace tenji
