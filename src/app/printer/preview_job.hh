#pragma once

#include <pappl/pappl.h>

#include <string>

#include "formats/document_format.hh"

namespace tenji {

// What the Preview page embosses: the document, its pages, margin and pen.
struct PreviewJobRequest {
  std::string document;
  DocumentFormat format = DocumentFormat::Bes;
  std::string jobName = "Preview";
  int startPage = 1;
  int endPage = 0;  // 0: the last
  int margin = 0;
  std::string pen = "standard";
  std::string user;
};

struct PreviewJobOutcome {
  int jobId = 0;       // 0: not made
  std::string error;
};

// Sends the request to `printer` as a Print-Job over the server's own local socket, so that the
// job is made as every other job is, its values among its attributes (kept with it over a
// restart, and in the queue's order).
PreviewJobOutcome SubmitPreviewJob(const std::string& localSocket, pappl_printer_t* printer,
                                   const PreviewJobRequest& request);

}  // namespace tenji
