#include "job/job_settings.hh"

#include <cctype>

namespace tenji {

DocumentFormat FormatOfFileName(std::string_view fileName) {
  return fileName.size() >= 3 && fileName.substr(fileName.size() - 3) == "BES" ? DocumentFormat::Bes
                                                                              : DocumentFormat::Base;
}

std::string_view PenCommand(Pen pen) {
  switch (pen) {
    case Pen::Large: return "SP3;";
    case Pen::Small: return "SP2;";
    case Pen::Standard: break;
  }
  return "SP1;";
}

bool IsScreenDevice(std::string_view deviceText) {
  static constexpr std::string_view kScreen = "SCRN:";
  if (deviceText.size() != kScreen.size()) return false;
  for (std::size_t i = 0; i < kScreen.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(deviceText[i])) != kScreen[i]) return false;
  return true;
}

}  // namespace tenji
