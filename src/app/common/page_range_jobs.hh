#pragma once

#include <functional>

#include "app/common/convert_job.hh"
#include "app/common/job_request.hh"
#include "platform/base/io_interfaces.hh"

namespace tenji {

// Runs `request` over each of its page ranges in turn, each range the converter's job with that
// range, made ready by `prepare` (the program's stop question, translator, ...). Before each
// range the job's stop question is asked: once it says yes, no further range runs. The first
// range that fails ends the run.
// Returns 0 when every range ran or the run was stopped, 1 after a failed range.
int RunPageRangeJobs(const JobRequest& request, const std::function<void(ConversionJob&)>& prepare,
                     FileSystem& files, Devices& output, ConversionReport& report);

}  // namespace tenji
