#pragma once

#include <pappl/pappl.h>

#include <map>
#include <mutex>
#include <string>

namespace tenji {

// Why a printer's last job stopped at its device, shown on the printer's status page as a link
// to its jobs until its next job starts. Kept by printer id: a printer may be deleted meanwhile.
class PrinterProblems {
 public:
  void Show(pappl_printer_t* printer, const std::string& text);
  void Clear(pappl_printer_t* printer);

 private:
  std::mutex mutex_;
  std::map<int, std::string> shown_;
};

}  // namespace tenji
