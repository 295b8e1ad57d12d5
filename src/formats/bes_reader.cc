#include "formats/bes_reader.hh"

#include <algorithm>
#include <limits>

#include "formats/figure_block.hh"
#include "platform/base/int16.hh"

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

std::uint32_t ClampedPosition(std::int64_t position) {
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(position, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::int16_t IndentValue(std::uint8_t argument) {
  return static_cast<std::int16_t>(argument - kIndentBase);
}

// Line ends only separate the plotter text of braille lines that received cells.
void EndLineIfItHoldsCells(PageSink& sink, const BesLineState& state) {
  if (state.lineStartIndent < state.column) sink.EndLine();
}

void ReadLineStartIndent(PageReading& reading, BesLineState& state, std::int16_t v) {
  if (!reading.indentCheck) {
    state.lineStartIndent = v;
  } else if (v == 0 && (state.lineStartIndent == 0 || state.lineEndIndent == 0)) {
    state.lineStartIndent = 0;
    state.lineEndIndent = 0;
  } else if (reading.sink.AskIndent(state.line, v) == IndentSide::LineStart) {
    state.lineStartIndent = v;
  } else {
    state.lineEndIndent = v;
  }
}

}  // namespace

PageResult ReadBesPage(PageReading& reading, std::uint32_t position, bool printIt) {
  DocumentChannel& document = reading.document;
  PageSink& sink = reading.sink;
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
      sink.Cell(state.column, state.line, static_cast<std::uint8_t>(code - kFirstCellCode));
      state.column = Add16(reading.trap, state.column, 1);
    } else if (code == kNewLineCode || code == kIndentedLineCode) {
      EndLineIfItHoldsCells(sink, state);
      state.column = code == kNewLineCode ? std::int16_t{0} : state.lineStartIndent;
      state.line = Add16(reading.trap, state.line, 1);
    } else if (code == kLineEndIndentCode) {
      state.lineEndIndent = IndentValue(document.ReadByte());
    } else if (code == kLineStartIndentCode) {
      ReadLineStartIndent(reading, state, IndentValue(document.ReadByte()));
    } else if (code == kFigureBlockCode) {
      EndLineIfItHoldsCells(sink, state);
      FigureBlockOutcome block = ReadFigureBlock(reading);
      // Text goes on with the character pen, whatever pen the figures chose.
      sink.SelectPen(reading.characterPen);
      if (block.aborted) return {next, true};
      pageEnds = block.endsPage;
    }
    // Code 13 and every code without a meaning are read and passed over.
    if (sink.AbortConfirmed()) return {next, true};
    if (pageEnds) break;
  } while (document.Position() < pageEnd && document.Position() < fileEnd);
  return {next, false};
}

}  // namespace tenji
