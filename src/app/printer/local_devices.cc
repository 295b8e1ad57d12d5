#include "app/printer/local_devices.hh"

#include <pappl/pappl.h>

#include "app/printer/port_devices.hh"

namespace tenji {
namespace {

bool Collect(const char* info, const char* uri, const char*, void* data) {
  static_cast<std::vector<FoundDevice>*>(data)->push_back({uri ? uri : "", info ? info : ""});
  return false;
}

void IgnoreError(const char*, void*) {}

}  // namespace

std::vector<FoundDevice> ListLocalDevices() {
  AddPortSchemes();
  std::vector<FoundDevice> found;
  papplDeviceList(static_cast<pappl_devtype_t>(PAPPL_DEVTYPE_USB | PAPPL_DEVTYPE_CUSTOM_LOCAL),
                  Collect, &found, IgnoreError, nullptr);
  return found;
}

}  // namespace tenji
