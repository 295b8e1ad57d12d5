#pragma once

#include <pappl/pappl.h>

#include <map>
#include <string>

#include "app/common/job_request.hh"

namespace tenji {

// Embosses a BES or BASE job on the printer's device: the converter's job for each page range,
// with the job's options and, where the job gives none, the printer's defaults. A PAPPL MIME
// filter callback.
bool EmbossDocument(pappl_job_t* job, pappl_device_t* device, void* data);

// Values for the job that will be made of `filename` (a job of the Preview page, which PAPPL
// makes without job attributes): the attribute values by name, and its page range.
void RememberJobValues(const std::string& filename, std::map<std::string, std::string> values,
                       PageRange range);
// Drops the values remembered for `filename` when its job could not be made after all.
void ForgetJobValues(const std::string& filename);

// The printer's own format, the plotter stream, goes to the device as it is.
bool SendPlotterStream(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device);

}  // namespace tenji
