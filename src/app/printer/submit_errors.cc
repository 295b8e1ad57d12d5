#include "app/printer/submit_errors.hh"

#include <pappl/pappl.h>

#include "platform/system/client_peer.hh"

namespace tenji {

void KeepSubmitErrors() {}

}  // namespace tenji

extern "C" ipp_t* cupsDoFileRequest(http_t* http, ipp_t* request, const char* resource,
                                    const char* filename) {
  using DoFileRequest = ipp_t* (*)(http_t*, ipp_t*, const char*, const char*);
  static const auto original =
      reinterpret_cast<DoFileRequest>(tenji::NextDefinitionOf("cupsDoFileRequest"));
  if (original == nullptr) return nullptr;
  ipp_t* response = original(http, request, resource, filename);
  if (response != nullptr && ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    if (ipp_attribute_t* job = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
      ippDeleteAttribute(response, job);
  }
  return response;
}
