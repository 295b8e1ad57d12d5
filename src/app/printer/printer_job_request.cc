#include "app/printer/printer_job_request.hh"

#include "platform/base/parse_number.hh"

namespace tenji {

ResolvedPrinterJob ResolvePrinterJob(int copies, std::vector<PageRange> ranges,
                                     const AttributeText& attribute, std::string_view deviceUri) {
  ResolvedPrinterJob resolved;
  PrinterJobRequest& job = resolved.job;
  auto refuse = [&](const char* name, const std::string& value, const char* wanted) {
    resolved.error = std::string(name) + ": " + wanted + " (got \"" + value + "\")";
    return resolved;
  };
  if (copies < 1 || copies > 32767)
    return refuse("copies", std::to_string(copies), "a count from 1 to 32767");
  job.copies = copies;
  for (const PageRange& range : ranges) {
    if (range.start < 1 || range.start > 32767 || range.end < 0 || range.end > 32767 ||
        (range.end != 0 && range.end < range.start))
      return refuse("page-ranges", std::to_string(range.start) + "-" + std::to_string(range.end),
                    "a page from 1 to 32767");
  }
  if (!ranges.empty()) job.ranges = std::move(ranges);

  if (std::optional<std::string> value = attribute(kMarginAttribute)) {
    if (!ParseNumber(*value, 0, 10, job.leftMargin))
      return refuse(kMarginAttribute, *value, "a margin count from 0 to 10");
  }
  if (std::optional<std::string> value = attribute(kPenAttribute)) {
    if (*value == "standard") job.pen = Pen::Standard;
    else if (*value == "large") job.pen = Pen::Large;
    else if (*value == "small") job.pen = Pen::Small;
    else return refuse(kPenAttribute, *value, "standard, large or small");
  }
  if (std::optional<std::string> value = attribute(kIndentAttribute)) {
    if (*value == "off") job.indentAnswer.clear();
    else if (*value == "line-start") job.indentAnswer = "start";
    else if (*value == "line-end") job.indentAnswer = "end";
    else return refuse(kIndentAttribute, *value, "off, line-start or line-end");
  }
  std::string layout = "auto";
  if (std::optional<std::string> value = attribute(kLineLayoutAttribute)) {
    if (*value != "auto" && *value != "parallel" && *value != "serial" && *value != "file")
      return refuse(kLineLayoutAttribute, *value, "auto, parallel, serial or file");
    layout = *value;
  }
  // The printer expects CR alone on serial lines; the parallel port and USB take CR LF and
  // the parallel port's line width, and so does anything else.
  if (layout == "auto") layout = deviceUri.starts_with("serial:") ? "serial" : "parallel";
  if (layout == "serial") job.deviceText = "COM1:9600,N,8,1";
  else if (layout == "file") job.deviceText = "OUTPUT";
  else job.deviceText = "LPT1:";
  return resolved;
}

}  // namespace tenji
