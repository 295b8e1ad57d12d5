#include "job/job_settings.hh"

namespace tenji {

std::string_view PenCommand(Pen pen) {
  switch (pen) {
    case Pen::Large: return "SP3;";
    case Pen::Small: return "SP2;";
    case Pen::Standard: break;
  }
  return "SP1;";
}

LineLayout LayoutForDevice(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Parallel: return {"\r\n", 80};
    case DeviceKind::Serial: return {"\r", 0};  // the printer expects CR alone on serial lines
    case DeviceKind::Screen: return {"\n", 0};
    case DeviceKind::File:
    case DeviceKind::Discard:
    case DeviceKind::NoSuchPort: return {"\r\n", 0};
  }
  return {"\r\n", 0};
}

LineLayout LayoutForDevice(std::string_view deviceText) {
  return LayoutForDevice(ParseDeviceText(deviceText).kind);
}

void JobSettings::SetDevice(std::string_view deviceText) {
  device = ParseDeviceText(deviceText);
  layout = LayoutForDevice(device.kind);
}

}  // namespace tenji
