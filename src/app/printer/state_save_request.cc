#include "app/printer/state_save_request.hh"

#include <pappl/pappl.h>

#include "app/printer/printer_state_file.hh"

namespace tenji {

std::string RequestStateSave(const std::string& socketPath) {
  http_t* http = httpConnect2(socketPath.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                              30000, nullptr);
  if (http == nullptr) return "the server does not answer at " + socketPath;
  ipp_t* request = ippNewRequest(static_cast<ipp_op_t>(kSaveStateOperation));
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "system-uri", nullptr,
               "ipp://localhost/ipp/system");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ipp_t* response = cupsDoRequest(http, request, "/ipp/system");
  std::string error;
  if (response == nullptr || ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE)
    error = cupsLastErrorString() ? cupsLastErrorString() : "the server did not save its state";
  ippDelete(response);
  httpClose(http);
  return error;
}

}  // namespace tenji
