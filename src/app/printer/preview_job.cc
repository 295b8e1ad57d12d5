#include "app/printer/preview_job.hh"

#include <climits>

#include "app/printer/document_types.hh"
#include "app/printer/printer_job_request.hh"

namespace tenji {

PreviewJobOutcome SubmitPreviewJob(const std::string& localSocket, pappl_printer_t* printer,
                                   const PreviewJobRequest& request) {
  PreviewJobOutcome outcome;
  char path[256];
  papplPrinterGetPath(printer, nullptr, path, sizeof(path));
  const std::string resource = std::string("/ipp/print") + path;
  const std::string uri = "ipp://localhost" + resource;
  http_t* http = httpConnect2(localSocket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                              30000, nullptr);
  if (http == nullptr) {
    outcome.error = "the job could not be made: the server's local socket does not answer";
    return outcome;
  }
  ipp_t* ipp = ippNewRequest(IPP_OP_PRINT_JOB);
  ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               request.user.empty() ? "guest" : request.user.c_str());
  ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, request.jobName.c_str());
  ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               MimeTypeOf(request.format));
  ippAddRange(ipp, IPP_TAG_JOB, "page-ranges", request.startPage,
              request.endPage == 0 ? INT_MAX : request.endPage);
  ippAddInteger(ipp, IPP_TAG_JOB, IPP_TAG_INTEGER, kMarginAttribute, request.margin);
  ippAddString(ipp, IPP_TAG_JOB, IPP_TAG_KEYWORD, kPenAttribute, nullptr, request.pen.c_str());
  ipp_t* response = cupsDoFileRequest(http, ipp, resource.c_str(), request.document.c_str());
  if (response != nullptr && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    outcome.jobId = ippGetInteger(ippFindAttribute(response, "job-id", IPP_TAG_INTEGER), 0);
  }
  if (outcome.jobId == 0)
    outcome.error = std::string("the job could not be made: ") + cupsLastErrorString();
  ippDelete(response);
  httpClose(http);
  return outcome;
}

}  // namespace tenji
