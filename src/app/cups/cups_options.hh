#pragma once

#include <string>
#include <string_view>

#include "app/common/job_request.hh"
#include "app/cups/printer_description.hh"

namespace tenji {

struct ResolvedCupsJob {
  JobRequest request;
  std::string error;  // non-empty: the option refused, said in English
};

// The job from the copies argument, the options argument, the defaults of the printer
// description (null: none; the options argument wins) and the device URI of the queue. Option
// names are matched in any letter case; options of no concern here are ignored, and only the
// value that applies is checked.
ResolvedCupsJob ResolveCupsJob(std::string_view copies, const char* options,
                               const PrinterDescription* description, const char* deviceUri);

}  // namespace tenji
