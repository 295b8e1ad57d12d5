#include "app/printer/device_uri.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(ParsePortUri, SerialSettingsBecomeTheDialoguesDeviceText) {
  struct Case {
    std::string uri, deviceText;
  } cases[] = {
      {"serial:/dev/ttyUSB0?baud=9600&parity=none&bits=8&stop=1&flow=rtscts", "/dev/ttyUSB0:9600,N,8,1"},
      {"serial:/dev/ttyUSB0", "/dev/ttyUSB0:9600,N,8,1"},
      {"serial:///dev/ttyS1?baud=19200&parity=even&bits=7&stop=2", "/dev/ttyS1:19200,E,7,2"},
      {"serial:/dev/pts/3?flow=none&parity=odd", "/dev/pts/3:9600,O,8,1,CS0"},
  };
  for (const Case& c : cases) {
    PortUri port = ParsePortUri(c.uri);
    EXPECT_EQ(port.error, "") << c.uri;
    EXPECT_TRUE(port.serial) << c.uri;
    EXPECT_EQ(port.deviceText, c.deviceText) << c.uri;
    // The port is opened with these settings as read once, never read again from a text.
    EXPECT_EQ(port.device.kind, DeviceKind::Serial) << c.uri;
    EXPECT_EQ(port.device.serial, ParseDeviceText(c.deviceText).serial) << c.uri;
  }
}

TEST(ParsePortUri, APrinterPortIsItsNode) {
  PortUri port = ParsePortUri("parallel:/dev/usb/lp0");
  EXPECT_EQ(port.error, "");
  EXPECT_FALSE(port.serial);
  EXPECT_EQ(port.path, "/dev/usb/lp0");
  EXPECT_EQ(port.deviceText, "/dev/usb/lp0");
}

TEST(ParsePortUri, BadUrisAreRefused) {
  for (const char* uri : {"serial:", "serial:dev/ttyS0", "serial:/dev/tty:S0", "serial:/dev/ttyS0?baud=12345",
                          "serial:/dev/ttyS0?baud=fast", "serial:/dev/ttyS0?parity=mark",
                          "serial:/dev/ttyS0?bits=9", "serial:/dev/ttyS0?stop=3",
                          "serial:/dev/ttyS0?flow=xonxoff", "serial:/dev/ttyS0?speed=9600",
                          "parallel:/dev/lp0?baud=9600", "file:///tmp/x"}) {
    EXPECT_NE(ParsePortUri(uri).error, "") << uri;
  }
}

TEST(PortUriOf, ReadsBackAsTheDefaults) {
  EXPECT_EQ(ParsePortUri(PortUriOf("/dev/ttyUSB0", true)).deviceText, "/dev/ttyUSB0:9600,N,8,1");
  EXPECT_EQ(ParsePortUri(PortUriOf("/dev/lp0", false)).deviceText, "/dev/lp0");
}

}  // namespace
}  // namespace tenji
