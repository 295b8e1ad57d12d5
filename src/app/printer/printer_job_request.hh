#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/job_request.hh"

namespace tenji {

// The printer's own job attributes. Each has NAME-supported and NAME-default on the printer.
inline constexpr const char* kMarginAttribute = "tenji-margin";
inline constexpr const char* kPenAttribute = "tenji-pen";
inline constexpr const char* kIndentAttribute = "tenji-indent";
inline constexpr const char* kLineLayoutAttribute = "tenji-line-layout";

inline constexpr const char* kPenValues[] = {"standard", "large", "small"};
inline constexpr const char* kIndentValues[] = {"off", "line-start", "line-end"};
inline constexpr const char* kLineLayoutValues[] = {"auto", "parallel", "serial", "file"};

struct ResolvedPrinterJob {
  JobRequest request;  // without its document and format
  std::string error;   // non-empty: the value refused, in the converter's words
};

// The text of a vendor attribute as the job gives it, else as the printer's default gives it;
// unset when neither does.
using AttributeText = std::function<std::optional<std::string>(std::string_view name)>;

// The job from its attributes and the printer's defaults. `deviceUri` decides the line layout
// "auto": CR alone for the printer's serial scheme, the parallel port's for anything else.
ResolvedPrinterJob ResolvePrinterJob(int copies, std::vector<PageRange> ranges,
                                     const AttributeText& attribute, std::string_view deviceUri);

}  // namespace tenji
