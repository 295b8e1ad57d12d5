#include "platform/base/parse_number.hh"
#include "app/cups/cups_options.hh"

#include <cctype>
#include <charconv>

namespace tenji {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A value up to the next blank outside quotes and braces; quotes and escapes are taken off,
// braces kept.
std::string ReadValue(std::string_view text, std::size_t& i) {
  std::string value;
  int braces = 0;
  while (i < text.size() && (braces > 0 || !IsBlank(text[i]))) {
    char c = text[i++];
    if (c == '\\' && i < text.size()) {
      value += text[i++];
    } else if ((c == '\'' || c == '"') && braces == 0) {
      while (i < text.size() && text[i] != c) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i++];
      }
      if (i < text.size()) ++i;  // the closing quote
    } else {
      if (c == '{') ++braces;
      if (c == '}' && braces > 0) --braces;
      value += c;
    }
  }
  return value;
}

// Page ranges as "1-3,5,7-": n, n-m, n- (to the end) and -m (from the first page).
bool ParseRanges(std::string_view text, std::vector<PageRange>& ranges) {
  std::vector<PageRange> parsed;
  for (;;) {
    std::size_t comma = text.find(',');
    std::string_view part = text.substr(0, comma);
    PageRange range;
    std::size_t dash = part.find('-');
    if (dash == std::string_view::npos) {
      if (!ParseNumber(part, 1, 32767, range.start)) return false;
      range.end = range.start;
    } else {
      std::string_view first = part.substr(0, dash);
      std::string_view last = part.substr(dash + 1);
      if (first.empty() && last.empty()) return false;
      if (!first.empty() && !ParseNumber(first, 1, 32767, range.start)) return false;
      if (!last.empty() && !ParseNumber(last, 1, 32767, range.end)) return false;
      if (range.end != 0 && range.end < range.start) return false;
    }
    parsed.push_back(range);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  ranges = parsed;
  return true;
}

std::string LayoutFromDeviceUri(std::string_view uri) {
  // The printer expects CR alone on serial lines; parallel and USB printers take CR LF and
  // the 80-column lines of the parallel port, and so does anything else.
  if (Lower(uri.substr(0, 7)) == "serial:") return "COM1:9600,N,8,1";
  return "LPT1:";
}

}  // namespace

std::vector<CupsOption> ParseCupsOptions(std::string_view text) {
  std::vector<CupsOption> options;
  std::size_t i = 0;
  for (;;) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size()) break;
    std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i]) && text[i] != '=') ++i;
    CupsOption option{std::string(text.substr(start, i - start)), ""};
    if (i < text.size() && text[i] == '=') {
      ++i;
      option.value = ReadValue(text, i);
    } else if (option.name.size() > 2 && Lower(option.name.substr(0, 2)) == "no") {
      option.name.erase(0, 2);
      option.value = "false";
    } else {
      option.value = "true";
    }
    if (!option.name.empty()) options.push_back(option);
  }
  return options;
}

std::vector<CupsOption> ParsePpdDefaults(std::string_view ppd) {
  std::vector<CupsOption> defaults;
  constexpr std::string_view kMark = "*Default";
  while (!ppd.empty()) {
    std::size_t newline = ppd.find_first_of("\r\n");
    std::string_view line = ppd.substr(0, newline);
    ppd.remove_prefix(newline == std::string_view::npos ? ppd.size() : newline + 1);
    if (!line.starts_with(kMark)) continue;
    line.remove_prefix(kMark.size());
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    defaults.push_back({std::string(line.substr(0, colon)), std::string(value)});
  }
  return defaults;
}

ResolvedCupsJob ResolveCupsJob(std::string_view copies, std::string_view options,
                               std::string_view ppd, std::string_view deviceUri) {
  ResolvedCupsJob resolved;
  CupsJobOptions& job = resolved.job;
  if (!ParseNumber(copies, 1, 32767, job.copies)) {
    resolved.error = "copies \"" + std::string(copies) + "\": a count from 1 to 32767";
    return resolved;
  }
  // The printer description's defaults first, so that the job's own options override them.
  std::vector<CupsOption> all = ParsePpdDefaults(ppd);
  for (CupsOption& option : ParseCupsOptions(options)) all.push_back(std::move(option));

  std::string layout = "auto";
  for (const CupsOption& option : all) {
    const std::string name = Lower(option.name);
    const std::string value = Lower(option.value);
    auto refuse = [&](const char* wanted) {
      resolved.error = "option " + option.name + "=" + option.value + ": " + wanted;
    };
    if (name == "page-ranges") {
      if (!ParseRanges(option.value, job.ranges))
        return refuse("page ranges such as 1-3,5,7- (pages 1 to 32767)"), resolved;
    } else if (name == "tenjimargin") {
      if (!ParseNumber(option.value, 0, 10, job.leftMargin))
        return refuse("a margin count from 0 to 10"), resolved;
    } else if (name == "tenjipen") {
      if (value == "standard") job.pen = Pen::Standard;
      else if (value == "large") job.pen = Pen::Large;
      else if (value == "small") job.pen = Pen::Small;
      else return refuse("Standard, Large or Small"), resolved;
    } else if (name == "tenjiindent") {
      if (value == "off") job.indentAnswer.clear();
      else if (value == "linestart") job.indentAnswer = "start";
      else if (value == "lineend") job.indentAnswer = "end";
      else return refuse("Off, LineStart or LineEnd"), resolved;
    } else if (name == "tenjilinelayout") {
      if (value != "auto" && value != "parallel" && value != "serial" && value != "file")
        return refuse("Auto, Parallel, Serial or File"), resolved;
      layout = value;
    }
  }
  if (layout == "parallel") job.deviceText = "LPT1:";
  else if (layout == "serial") job.deviceText = "COM1:9600,N,8,1";
  else if (layout == "file") job.deviceText = "OUTPUT";
  else job.deviceText = LayoutFromDeviceUri(deviceUri);
  return resolved;
}

}  // namespace tenji
