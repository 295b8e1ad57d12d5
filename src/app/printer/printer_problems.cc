#include "app/printer/printer_problems.hh"

namespace tenji {

void PrinterProblems::Show(pappl_printer_t* printer, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string& shown = shown_[papplPrinterGetID(printer)];
  if (!shown.empty()) papplPrinterRemoveLink(printer, shown.c_str());
  char jobs[256];
  papplPrinterGetPath(printer, "jobs", jobs, sizeof(jobs));
  papplPrinterAddLink(printer, text.c_str(), jobs, PAPPL_LOPTIONS_STATUS);
  shown = text;
  papplPrinterSetReasons(printer, PAPPL_PREASON_OTHER, PAPPL_PREASON_NONE);
}

void PrinterProblems::Clear(pappl_printer_t* printer) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto shown = shown_.find(papplPrinterGetID(printer));
  if (shown != shown_.end()) {
    papplPrinterRemoveLink(printer, shown->second.c_str());
    shown_.erase(shown);
  }
  papplPrinterSetReasons(printer, PAPPL_PREASON_NONE, PAPPL_PREASON_OTHER);
}

}  // namespace tenji
