#pragma once

#include <string>
#include <string_view>

#include "platform/base/device_text.hh"

namespace tenji {

// The printer's own device schemes:
//   serial:PATH?baud=9600&parity=none&bits=8&stop=1&flow=rtscts  a serial line (each setting
//     may be left out: these are the defaults; parity none, even or odd; flow rtscts or none);
//   parallel:PATH  a printer port node such as /dev/lp0 or /dev/usb/lp0.
// PATH is an absolute path.
struct PortUri {
  bool serial = false;
  std::string path;
  // The device text under which the dialogue opens the same port ("PATH:9600,N,8,1[,CS0]"
  // for a serial line, PATH for a printer port).
  std::string deviceText;
  // The same device as read from that text, settings and all, which the port is opened with.
  DeviceText device;
  std::string error;  // non-empty: the URI refused, said in English
};

PortUri ParsePortUri(std::string_view uri);

// The URI of a port node found on this machine, with the default settings for a serial line.
std::string PortUriOf(const std::string& path, bool serial);

}  // namespace tenji
