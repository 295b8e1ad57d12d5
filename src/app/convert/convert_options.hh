#pragma once

#include <optional>
#include <string>
#include <vector>

#include "job/job_settings.hh"

namespace tenji {

struct ConvertOptions {
  std::string document;
  std::string output;  // empty: standard output
  std::string deviceText = "LPT1:";
  int startPage = 1;
  int endPage = 0;
  int copies = 1;
  int leftMargin = 0;
  Pen pen = Pen::Standard;
  std::optional<DocumentFormat> format;  // unset: from the extension
  std::string indentAnswer;              // "", "start" or "end"
  std::string svgDirectory;
  bool send = false;  // the stream goes to the device named by deviceText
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
