#include "job/job_settings.hh"

#include "platform/base/device_text.hh"

namespace tenji {

std::string_view PenCommand(Pen pen) {
  switch (pen) {
    case Pen::Large: return "SP3;";
    case Pen::Small: return "SP2;";
    case Pen::Standard: break;
  }
  return "SP1;";
}

bool IsScreenDevice(std::string_view deviceText) { return IsScreenText(deviceText); }

}  // namespace tenji
