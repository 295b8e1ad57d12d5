#include "app/common/job_request.hh"

#include <cstdint>

#include "app/common/document_formats.hh"
#include "platform/base/ascii_case.hh"
#include "platform/base/parse_number.hh"

namespace tenji {
namespace {

std::optional<int> NumberIn(std::string_view text, int low, int high) {
  int value = 0;
  if (!ParseNumber(text, low, high, value)) return std::nullopt;
  return value;
}

template <typename Value>
struct Word {
  std::string_view upper;
  Value value;
};

template <typename Value, std::size_t N>
std::optional<Value> WordIn(std::string_view text, const Word<Value> (&words)[N]) {
  const std::string upper = AsciiUpper(text);
  for (const Word<Value>& word : words)
    if (word.upper == upper) return word.value;
  return std::nullopt;
}

}  // namespace

std::optional<int> ParseCopies(std::string_view text) { return NumberIn(text, 1, 32767); }
std::optional<int> ParseLeftMargin(std::string_view text) { return NumberIn(text, 0, 10); }
std::optional<int> ParseStartPage(std::string_view text) { return NumberIn(text, 1, 32767); }
std::optional<int> ParseEndPage(std::string_view text) { return NumberIn(text, 0, 32767); }

std::optional<std::vector<PageRange>> ParsePageRanges(std::string_view text) {
  std::vector<PageRange> ranges;
  for (;;) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    PageRange range;
    const std::size_t dash = part.find('-');
    if (dash == std::string_view::npos) {
      if (!ParseNumber(part, 1, 32767, range.start)) return std::nullopt;
      range.end = range.start;
    } else {
      const std::string_view first = part.substr(0, dash);
      const std::string_view last = part.substr(dash + 1);
      if (first.empty() && last.empty()) return std::nullopt;
      if (!first.empty() && !ParseNumber(first, 1, 32767, range.start)) return std::nullopt;
      if (!last.empty() && !ParseNumber(last, 1, 32767, range.end)) return std::nullopt;
      if (range.end != 0 && range.end < range.start) return std::nullopt;
    }
    ranges.push_back(range);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return ranges;
}

std::optional<Pen> ParsePen(std::string_view text) {
  static constexpr Word<Pen> kWords[] = {
      {"STANDARD", Pen::Standard}, {"LARGE", Pen::Large}, {"SMALL", Pen::Small}};
  return WordIn(text, kWords);
}

std::optional<IndentAnswer> ParseIndentAnswer(std::string_view text) {
  static constexpr Word<IndentAnswer> kWords[] = {
      {"OFF", IndentAnswer::Unchecked},     {"LINESTART", IndentAnswer::LineStart},
      {"START", IndentAnswer::LineStart},   {"LINEEND", IndentAnswer::LineEnd},
      {"END", IndentAnswer::LineEnd}};
  return WordIn(text, kWords);
}

std::optional<LineLayoutChoice> ParseLineLayout(std::string_view text) {
  static constexpr Word<LineLayoutChoice> kWords[] = {{"AUTO", LineLayoutChoice::Auto},
                                                      {"PARALLEL", LineLayoutChoice::Parallel},
                                                      {"SERIAL", LineLayoutChoice::Serial},
                                                      {"FILE", LineLayoutChoice::File}};
  return WordIn(text, kWords);
}

std::optional<DocumentFormat> ParseDocumentFormat(std::string_view text) {
  return FormatOfOption(text);
}

std::optional<OversizeChoice> ParseOversize(std::string_view text) {
  static constexpr Word<OversizeChoice> kWords[] = {{"REFUSE", OversizeChoice::Refuse},
                                                    {"CUT", OversizeChoice::Cut},
                                                    {"SPLIT", OversizeChoice::Split}};
  return WordIn(text, kWords);
}

std::optional<EightDotChoice> ParseEightDot(std::string_view text) {
  static constexpr Word<EightDotChoice> kWords[] = {{"REFUSE", EightDotChoice::Refuse},
                                                    {"DROP", EightDotChoice::Drop}};
  return WordIn(text, kWords);
}

LineLayout LineLayoutOf(LineLayoutChoice layout) {
  switch (layout) {
    case LineLayoutChoice::Serial: return LayoutForDevice(DeviceKind::Serial);
    case LineLayoutChoice::File: return LayoutForDevice(DeviceKind::File);
    case LineLayoutChoice::Parallel:
    case LineLayoutChoice::Auto: break;
  }
  return LayoutForDevice(DeviceKind::Parallel);
}

JobSettings JobSettingsOf(const JobRequest& request, const PageRange& range) {
  JobSettings settings;
  settings.fileName = request.document;
  settings.format = request.format.value_or(
      FormatOfExtension(request.document).value_or(FormatOfDocumentPath(request.document)));
  settings.SetDevice(request.deviceText);
  if (request.layout != LineLayoutChoice::Auto) settings.layout = LineLayoutOf(request.layout);
  settings.startPage = static_cast<std::int16_t>(range.start);
  settings.endPage = static_cast<std::int16_t>(range.end);
  settings.copies = static_cast<std::int16_t>(request.copies);
  settings.leftMargin = static_cast<std::int16_t>(request.leftMargin);
  settings.pen = request.pen;
  settings.indentCheck = request.indent == IndentAnswer::Unchecked ? Answer::No : Answer::Yes;
  return settings;
}

}  // namespace tenji
