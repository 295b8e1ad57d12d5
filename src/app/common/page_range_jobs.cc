#include "app/common/page_range_jobs.hh"

namespace tenji {

int RunPageRangeJobs(const JobRequest& request, const std::function<void(ConversionJob&)>& prepare,
                     FileSystem& files, Devices& output, ConversionReport& report) {
  for (const PageRange& range : request.ranges) {
    ConversionJob job = ConversionJobOf(request, range);
    if (prepare) prepare(job);
    if (job.stopAsked && job.stopAsked()) break;
    if (RunConversionJob(job, files, output, report) != 0) return 1;
  }
  return 0;
}

}  // namespace tenji
