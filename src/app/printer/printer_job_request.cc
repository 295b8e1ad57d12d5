#include "app/printer/printer_job_request.hh"

namespace tenji {

ResolvedPrinterJob ResolvePrinterJob(int copies, std::vector<PageRange> ranges,
                                     const AttributeText& attribute, std::string_view deviceUri) {
  ResolvedPrinterJob resolved;
  JobRequest& request = resolved.request;
  auto refuse = [&](const char* name, const std::string& value, const char* wanted) {
    resolved.error = std::string(name) + ": " + wanted + " (got \"" + value + "\")";
    return resolved;
  };
  std::optional<int> count = ParseCopies(std::to_string(copies));
  if (!count) return refuse("copies", std::to_string(copies), "a count from 1 to 32767");
  request.copies = *count;
  for (const PageRange& range : ranges) {
    const std::string text = std::to_string(range.start) + "-" + std::to_string(range.end);
    if (!ParseStartPage(std::to_string(range.start)) || !ParseEndPage(std::to_string(range.end)) ||
        (range.end != 0 && range.end < range.start))
      return refuse("page-ranges", text, "pages from 1 to 32767, the last at least the first");
  }
  if (!ranges.empty()) request.ranges = std::move(ranges);

  if (std::optional<std::string> value = attribute(kMarginAttribute)) {
    std::optional<int> margin = ParseLeftMargin(*value);
    if (!margin) return refuse(kMarginAttribute, *value, "a margin count from 0 to 10");
    request.leftMargin = *margin;
  }
  if (std::optional<std::string> value = attribute(kPenAttribute)) {
    std::optional<Pen> pen = ParsePen(*value);
    if (!pen) return refuse(kPenAttribute, *value, "standard, large or small");
    request.pen = *pen;
  }
  if (std::optional<std::string> value = attribute(kIndentAttribute)) {
    // IPP keywords are written with a hyphen: line-start, line-end.
    std::optional<IndentAnswer> indent;
    if (*value == "off") indent = IndentAnswer::Unchecked;
    else if (*value == "line-start") indent = IndentAnswer::LineStart;
    else if (*value == "line-end") indent = IndentAnswer::LineEnd;
    if (!indent) return refuse(kIndentAttribute, *value, "off, line-start or line-end");
    request.indent = *indent;
  }
  LineLayoutChoice layout = LineLayoutChoice::Auto;
  if (std::optional<std::string> value = attribute(kLineLayoutAttribute)) {
    std::optional<LineLayoutChoice> choice = ParseLineLayout(*value);
    if (!choice) return refuse(kLineLayoutAttribute, *value, "auto, parallel, serial or file");
    layout = *choice;
  }
  // The printer expects CR alone on serial lines; the parallel port and USB take CR LF and the
  // parallel port's line width, and so does anything else.
  if (layout == LineLayoutChoice::Auto)
    layout = deviceUri.starts_with("serial:") ? LineLayoutChoice::Serial : LineLayoutChoice::Parallel;
  request.layout = layout;
  return resolved;
}

}  // namespace tenji
