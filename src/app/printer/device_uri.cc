#include "app/printer/device_uri.hh"

#include "platform/base/device_text.hh"
#include "platform/base/parse_number.hh"

namespace tenji {
namespace {

bool PathUsable(std::string_view path) {
  // The device text puts the settings after a colon and separates them by commas.
  return path.size() > 1 && path.front() == '/' && path.find_first_of(":,?&") == std::string_view::npos;
}

}  // namespace

PortUri ParsePortUri(std::string_view uri) {
  PortUri port;
  std::string_view rest;
  if (uri.starts_with("serial:")) {
    port.serial = true;
    rest = uri.substr(7);
  } else if (uri.starts_with("parallel:")) {
    rest = uri.substr(9);
  } else {
    port.error = "not a serial: or parallel: device URI";
    return port;
  }
  // serial:///dev/ttyUSB0 and serial:/dev/ttyUSB0 name the same line.
  if (rest.starts_with("//")) rest.remove_prefix(2);
  std::size_t question = rest.find('?');
  std::string_view path = rest.substr(0, question);
  if (!PathUsable(path)) {
    port.error = "the device path must be absolute and hold no : , ? or & (got \"" +
                 std::string(path) + "\")";
    return port;
  }
  port.path = std::string(path);
  if (!port.serial) {
    if (question != std::string_view::npos) {
      port.error = "a parallel: device URI takes no settings";
      return port;
    }
    port.deviceText = port.path;
    port.device = ParseDeviceText(port.deviceText);
    return port;
  }

  int baud = 9600, bits = 8, stop = 1;
  char parity = 'N';
  bool flow = true;
  std::string_view query = question == std::string_view::npos ? "" : rest.substr(question + 1);
  while (!query.empty()) {
    std::size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? "" : query.substr(amp + 1);
    std::size_t equals = pair.find('=');
    std::string_view name = pair.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
    auto refuse = [&](const char* wanted) {
      port.error = "serial setting " + std::string(name) + ": " + wanted + " (got \"" +
                   std::string(value) + "\")";
    };
    if (name == "baud") {
      if (!ParseNumber(value, 1, 4000000, baud)) return refuse("a speed of the serial driver"), port;
    } else if (name == "parity") {
      if (value == "none") parity = 'N';
      else if (value == "even") parity = 'E';
      else if (value == "odd") parity = 'O';
      else return refuse("none, even or odd"), port;
    } else if (name == "bits") {
      if (!ParseNumber(value, 5, 8, bits)) return refuse("5 to 8 data bits"), port;
    } else if (name == "stop") {
      if (!ParseNumber(value, 1, 2, stop)) return refuse("1 or 2 stop bits"), port;
    } else if (name == "flow") {
      if (value == "rtscts") flow = true;
      else if (value == "none") flow = false;
      else return refuse("rtscts or none"), port;
    } else {
      port.error = "unknown serial setting \"" + std::string(name) + "\"";
      return port;
    }
  }
  port.deviceText = port.path + ":" + std::to_string(baud) + "," + parity + "," +
                    std::to_string(bits) + "," + std::to_string(stop) + (flow ? "" : ",CS0");
  port.device = ParseDeviceText(port.deviceText);
  if (port.device.kind != DeviceKind::Serial) {
    port.error = "serial setting baud: a speed of the serial driver (got \"" +
                 std::to_string(baud) + "\")";
  }
  return port;
}

std::string PortUriOf(const std::string& path, bool serial) {
  if (!serial) return "parallel:" + path;
  return "serial:" + path + "?baud=9600&parity=none&bits=8&stop=1&flow=rtscts";
}

}  // namespace tenji
