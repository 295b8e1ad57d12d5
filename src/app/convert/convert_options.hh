#pragma once

#include <string>
#include <vector>

#include "app/common/cell_export.hh"
#include "app/common/job_request.hh"

namespace tenji {

struct ConvertOptions {
  JobRequest request;  // one page range, from --start and --end
  std::string output;  // empty: standard output
  bool send = false;   // the stream goes to the device named by the request's device text
  std::vector<CellExport> exports;  // --pef and --brf, in the order given
  // A text document is translated as tenjiplot-translate does, with these.
  std::string wordsFile;   // --words, read after the user's and the system's
  std::string dictionary;  // empty: the default dictionary
  std::string encoding;    // empty: told from the bytes
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  ConvertOptions options;
  std::string error;  // non-empty: a usage error, said in this text
};

ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments);

extern const char* const kConvertUsage;

}  // namespace tenji
