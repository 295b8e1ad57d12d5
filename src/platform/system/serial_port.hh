#pragma once

#include <termios.h>

#include <memory>
#include <string>

#include "platform/base/device_text.hh"
#include "platform/base/io_interfaces.hh"
#include "platform/system/port_timing.hh"

namespace tenji {

// The terminal settings of an embosser's serial line, made from the terminal's current ones;
// false for a speed the driver does not have.
bool SetSerialLine(termios& line, const SerialSettings& settings);

// Sets up an open terminal as the serial line of an embosser: raw output (a CR stays a CR, no
// character is added or dropped), the settings' speed, parity, data and stop bits, RTS/CTS
// flow control unless turned off, modem lines ignored, no software flow control. Returns 0 or
// an error number.
int ConfigureSerialLine(int fd, const SerialSettings& settings);

// Opens a serial line by its device path without becoming its controlling terminal and without
// waiting for a carrier, and sets it up. A path that is missing or no terminal is a device that
// is not ready (68); a port the user may not open is write-protected (70).
Opened<ByteSink> OpenSerialPort(const std::string& path, const SerialSettings& settings,
                                PortTiming timing = {});

}  // namespace tenji
