#pragma once

#include <string>

namespace tenji {

// PAPPL's file: devices write wherever their path points, as the server's user. A printer may
// name a device node (a printer port, a serial line), or a file or folder inside the one folder
// the server was given for them (-o file-device-folder=DIR; none by default).
//
// Empty when `uri` is no file: URI or one the server may write; else why not, in words.
// `folder` is the resolved folder, empty when none was given.
std::string FileDeviceRefusal(const std::string& uri, const std::string& folder);

}  // namespace tenji
