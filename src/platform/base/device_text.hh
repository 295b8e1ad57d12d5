#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tenji {

// What a device text names. The same reading decides how the device is opened and which line
// end and line width its plotter stream takes, so the two can never disagree.
// Discard: NUL, which takes the stream and keeps nothing. NoSuchPort: a printer port or serial
// port by a number the machine does not have (LPT4:, COM9:), which no file stands in for.
enum class DeviceKind { Parallel, Serial, Screen, File, Discard, NoSuchPort };

// The longest device text, in bytes of Shift-JIS: what the line input takes, and what a settings
// file or the command line may give.
inline constexpr std::size_t kLongestDeviceText = 255;

enum class Parity { None, Even, Odd };

// The line settings that follow the colon of a serial device text: baud,parity,data,stop and
// options such as CS0.
struct SerialSettings {
  int baud = 9600;
  Parity parity = Parity::None;
  int dataBits = 8;
  int stopBits = 1;
  // RTS/CTS, on unless the option CS0 is given, as the classic serial driver waits for CTS.
  bool hardwareFlowControl = true;
  bool operator==(const SerialSettings&) const = default;
};

struct DeviceText {
  // The text as it was given, as the operator typed it.
  std::string text;
  DeviceKind kind = DeviceKind::File;
  // LPTn: and PRN (port 1), COMn:: the port number; 0 for a serial device named by its path.
  int port = 0;
  // Serial: the path before the colon of PATH:baud,parity,data,stop (empty for COMn:).
  // File: the whole text, the name of the file.
  std::string name;
  SerialSettings serial;
  // False for a COMn: text whose settings cannot be used (a speed, parity or size the line
  // does not have); it is still a serial port for its line end, and opening it fails.
  bool settingsValid = true;
};

// Reads a device text:
//   "SCRN:" in any letter case, and "CON": the screen;
//   "LPT1:" to "LPT3:", "PRN" (also without the colon): a parallel port;
//   "COM1:" to "COM4:" with optional settings (fields left out take 9600,N,8,1), "COM1" to
//   "COM4" and "AUX" (COM1) without the colon: a serial port;
//   "NUL": nothing;
//   LPTn and COMn of any other number: a port that is not there;
//   PATH:baud,parity,data,stop[,options] with all four settings given and a PATH of two or more
//   characters (one letter before the colon names a drive): a serial device by its path;
//   anything else: a file of that name.
// Letters are read in either case.
DeviceText ParseDeviceText(std::string_view text);

// The settings part after the colon. `allowOmitted`: empty or missing fields take the defaults
// (the COMn: form); otherwise the first four must be given. Parity N, E or O; 5 to 8 data bits;
// 1 or 2 stop bits; a speed the serial driver knows. Options are words of letters and digits:
// CS0 (or CS followed by zeros) turns the hardware flow control off, the others change nothing.
bool ParseSerialSettings(std::string_view fields, bool allowOmitted, SerialSettings& settings);

// "SCRN:" in any letter case, or CON, the console of DOS.
bool IsScreenText(std::string_view text);

}  // namespace tenji
