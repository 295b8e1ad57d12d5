#include "platform/system/serial_port.hh"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/system/errno_mapping.hh"
#include "platform/system/paced_sink.hh"

namespace tenji {
namespace {

struct Speed {
  int baud;
  speed_t code;
};

constexpr Speed kSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

bool SpeedCode(int baud, speed_t& code) {
  for (const Speed& speed : kSpeeds)
    if (speed.baud == baud) {
      code = speed.code;
      return true;
    }
  return false;
}

tcflag_t SizeFlag(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

// One character on the line: a start bit, the data, the parity bit and the stop bits.
std::size_t BytesPerSecond(const SerialSettings& settings) {
  int bits = 1 + settings.dataBits + (settings.parity == Parity::None ? 0 : 1) + settings.stopBits;
  return static_cast<std::size_t>(settings.baud / bits);
}

}  // namespace

bool SetSerialLine(termios& line, const SerialSettings& settings) {
  speed_t speed = 0;
  if (!SpeedCode(settings.baud, speed)) return false;
  line.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                         ICRNL | IXON | IXOFF | IXANY);
  line.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  line.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  line.c_cflag |= SizeFlag(settings.dataBits) | CREAD | CLOCAL;
  if (settings.parity != Parity::None) line.c_cflag |= PARENB;
  if (settings.parity == Parity::Odd) line.c_cflag |= PARODD;
  if (settings.stopBits == 2) line.c_cflag |= CSTOPB;
  if (settings.hardwareFlowControl) line.c_cflag |= CRTSCTS;
  line.c_cc[VMIN] = 0;
  line.c_cc[VTIME] = 0;
  return ::cfsetospeed(&line, speed) == 0 && ::cfsetispeed(&line, speed) == 0;
}

int ConfigureSerialLine(int fd, const SerialSettings& settings) {
  termios line{};
  if (::tcgetattr(fd, &line) != 0) return ErrorNumberForErrno(errno, Access::Device);
  if (!SetSerialLine(line, settings)) return kErrorIllegalArgument;
  if (::tcsetattr(fd, TCSANOW, &line) != 0) return ErrorNumberForErrno(errno, Access::Device);
  return 0;
}

Opened<ByteSink> OpenSerialPort(const std::string& path, const SerialSettings& settings,
                                PortTiming timing) {
  OwnedFd fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) return {nullptr, ErrorNumberForErrno(errno, Access::Device)};
  if (::isatty(fd.Get()) != 1) return {nullptr, kErrorDeviceNotReady};
  if (int error = ConfigureSerialLine(fd.Get(), settings); error != 0) return {nullptr, error};
  return {std::make_unique<PacedSink>(std::move(fd), BytesPerSecond(settings), timing,
                                      LinePacing::ByClock),
          0};
}

}  // namespace tenji
