#include "app/cups/cups_options.hh"

#include <cups/cups.h>

#include <optional>

#include "platform/base/ascii_case.hh"

namespace tenji {
namespace {

// The options argument, parsed by the printing service's library: quotes, escapes and
// collections as the scheduler writes them, the last of a name in any letter case winning.
class JobOptions {
 public:
  explicit JobOptions(const char* text) {
    count_ = cupsParseOptions(text == nullptr ? "" : text, 0, &options_);
  }
  ~JobOptions() { cupsFreeOptions(count_, options_); }
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;

  const char* Get(const char* name) const { return cupsGetOption(name, count_, options_); }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// Parallel and USB printers take CR LF and the 80-column lines of the parallel port, and so
// does anything else; a serial line takes CR alone.
LineLayoutChoice LayoutOfDevice(const char* deviceUri) {
  if (deviceUri == nullptr) return LineLayoutChoice::Parallel;
  char scheme[64] = "", user[256] = "", host[256] = "", resource[1024] = "";
  int port = 0;
  httpSeparateURI(HTTP_URI_CODING_NONE, deviceUri, scheme, sizeof scheme, user, sizeof user,
                  host, sizeof host, &port, resource, sizeof resource);
  return AsciiUpper(scheme) == "SERIAL" ? LineLayoutChoice::Serial : LineLayoutChoice::Parallel;
}

}  // namespace

ResolvedCupsJob ResolveCupsJob(std::string_view copies, const char* options,
                               const PrinterDescription* description, const char* deviceUri) {
  ResolvedCupsJob resolved;
  JobRequest& job = resolved.request;
  if (std::optional<int> count = ParseCopies(copies)) {
    job.copies = *count;
  } else {
    resolved.error = "copies \"" + std::string(copies) + "\": a count from 1 to 32767";
    return resolved;
  }
  const JobOptions given(options);

  // The job's own option, else the printer description's default; a value that does not apply
  // is never looked at.
  auto take = [&](const char* name, auto parse, auto& field, const char* wanted) {
    std::optional<std::string> value;
    bool isDefault = false;
    if (const char* own = given.Get(name)) {
      value = own;
    } else if (description != nullptr) {
      value = description->DefaultOf(name);
      isDefault = true;
    }
    if (!value) return true;
    if (auto parsed = parse(*value)) {
      field = *parsed;
      return true;
    }
    resolved.error = std::string("option ") + name + "=" + *value + ": " + wanted;
    if (isDefault) resolved.error += " (the default of the printer description)";
    return false;
  };
  LineLayoutChoice layout = LineLayoutChoice::Auto;
  const bool taken =
      take("page-ranges", ParsePageRanges, job.ranges,
           "page ranges such as 1-3,5,7- (pages 1 to 32767)") &&
      take("TenjiMargin", ParseLeftMargin, job.leftMargin, "a margin count from 0 to 10") &&
      take("TenjiPen", ParsePen, job.pen, "Standard, Large or Small") &&
      take("TenjiIndent", ParseIndentAnswer, job.indent, "Off, LineStart or LineEnd") &&
      take("TenjiLineLayout", ParseLineLayout, layout, "Auto, Parallel, Serial or File") &&
      take("TenjiOversize", ParseOversize, job.fit.oversize, "Refuse, Cut or Split") &&
      take("TenjiEightDot", ParseEightDot, job.fit.eightDot, "Refuse or Drop");
  if (!taken) return resolved;
  if (layout == LineLayoutChoice::Auto) layout = LayoutOfDevice(deviceUri);
  job.layout = layout;
  return resolved;
}

}  // namespace tenji
