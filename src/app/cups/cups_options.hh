#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/common/job_request.hh"

namespace tenji {

struct CupsOption {
  std::string name;
  std::string value;
};

// The options argument of a print filter: blank-separated name=value pairs, values in single
// or double quotes or with backslash escapes, {...} collections kept whole; a bare name is
// "true", a bare name after "no" is that name with "false".
std::vector<CupsOption> ParseCupsOptions(std::string_view text);

// The *DefaultName: value lines of a printer description.
std::vector<CupsOption> ParsePpdDefaults(std::string_view ppd);

struct ResolvedCupsJob {
  JobRequest request;
  std::string error;  // non-empty: the option refused, said in English
};

// The job from the copies argument, the options argument, the defaults of the printer
// description (the options argument wins) and the device URI of the queue. Option names are
// matched in any letter case; options of no concern here are ignored.
ResolvedCupsJob ResolveCupsJob(std::string_view copies, std::string_view options,
                               std::string_view ppd, std::string_view deviceUri);

}  // namespace tenji
