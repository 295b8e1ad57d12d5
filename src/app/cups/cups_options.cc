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

// Parallel and USB printers take CR LF and the 80-column lines of the parallel port, and so
// does anything else; a serial line takes CR alone.
LineLayoutChoice LayoutFromDeviceUri(std::string_view uri) {
  if (Lower(uri.substr(0, 7)) == "serial:") return LineLayoutChoice::Serial;
  return LineLayoutChoice::Parallel;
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
  JobRequest& job = resolved.request;
  if (std::optional<int> count = ParseCopies(copies)) {
    job.copies = *count;
  } else {
    resolved.error = "copies \"" + std::string(copies) + "\": a count from 1 to 32767";
    return resolved;
  }
  // The printer description's defaults first, so that the job's own options override them.
  std::vector<CupsOption> all = ParsePpdDefaults(ppd);
  for (CupsOption& option : ParseCupsOptions(options)) all.push_back(std::move(option));

  LineLayoutChoice layout = LineLayoutChoice::Auto;
  for (const CupsOption& option : all) {
    const std::string name = Lower(option.name);
    auto take = [&](auto parsed, auto& field, const char* wanted) {
      if (parsed) field = *parsed;
      else resolved.error = "option " + option.name + "=" + option.value + ": " + wanted;
      return resolved.error.empty();
    };
    bool taken = true;
    if (name == "page-ranges")
      taken = take(ParsePageRanges(option.value), job.ranges, "page ranges such as 1-3,5,7- (pages 1 to 32767)");
    else if (name == "tenjimargin")
      taken = take(ParseLeftMargin(option.value), job.leftMargin, "a margin count from 0 to 10");
    else if (name == "tenjipen")
      taken = take(ParsePen(option.value), job.pen, "Standard, Large or Small");
    else if (name == "tenjiindent")
      taken = take(ParseIndentAnswer(option.value), job.indent, "Off, LineStart or LineEnd");
    else if (name == "tenjilinelayout")
      taken = take(ParseLineLayout(option.value), layout, "Auto, Parallel, Serial or File");
    if (!taken) return resolved;
  }
  if (layout == LineLayoutChoice::Auto) layout = LayoutFromDeviceUri(deviceUri);
  job.deviceText = DeviceTextOfLayout(layout);
  return resolved;
}

}  // namespace tenji
