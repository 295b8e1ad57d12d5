#include "app/dialogue/fatal_report.hh"

#include <optional>

#include "app/common/error_messages.hh"
#include "app/common/text_output.hh"

namespace tenji {

std::string FatalReport(int number) {
  std::string report = "tenjiplot: fatal error " + std::to_string(number);
  if (std::optional<std::string> message = ErrorMessage(number))
    report += ": " + ForTerminal(*message);
  return report + "\n";
}

}  // namespace tenji
