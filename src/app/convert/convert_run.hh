#pragma once

#include "app/common/convert_job.hh"
#include "app/convert/convert_options.hh"

namespace tenji {

// Runs one conversion as the command line asked; returns the exit status (0 done, 1 document
// or job error). Messages go to standard error.
int RunConversion(const ConvertOptions& options);

}  // namespace tenji
