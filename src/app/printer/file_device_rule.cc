#include "app/printer/file_device_rule.hh"

#include <pappl/pappl.h>

#include "platform/system/printer_host.hh"

namespace tenji {

std::string FileDeviceRefusal(const std::string& uri, const std::string& folder) {
  if (uri.rfind("file:", 0) != 0) return {};
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme, sizeof(scheme), user, sizeof(user),
                      host, sizeof(host), &port, resource, sizeof(resource)) < HTTP_URI_STATUS_OK)
    return "the file: device URI " + uri + " cannot be read";
  const std::string path = resource;
  if (IsCharacterDevice(path)) return {};
  const std::string allowed = " a device node, or a file in the folder of -o file-device-folder=DIR";
  if (folder.empty())
    return "the file: device " + path + " is not a device node, and this server was given no "
           "folder for files (-o file-device-folder=DIR)";
  const std::string resolved = ResolvedPath(path);
  if (resolved.empty()) return "the file: device " + path + " does not exist";
  if (resolved != folder && resolved.rfind(folder + "/", 0) != 0)
    return "the file: device " + path + " is outside " + folder + ": a file: device must be" + allowed;
  return {};
}

}  // namespace tenji
