#pragma once

#include <string>
#include <vector>

namespace tenji {

struct FoundDevice {
  std::string uri;
  std::string info;
};

// The embossers this machine can reach without the network: USB printers, serial lines and
// printer ports. Network discovery is left out: PAPPL's DNS-SD browser stops the whole program
// when no Avahi daemon runs, and an embosser is wired to its machine.
std::vector<FoundDevice> ListLocalDevices();

}  // namespace tenji
