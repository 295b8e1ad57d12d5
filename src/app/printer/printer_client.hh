#pragma once

#include <string>

namespace tenji {

// Where a client sub-command finds its printer: the local server's socket, or a printer URI of
// a server elsewhere.
struct PrinterTarget {
  std::string socket;      // the local server's socket (when `printerUri` is empty)
  std::string printerUri;  // ipp://HOST:PORT/ipp/print/NAME of a server elsewhere
  std::string printer;     // -d on the local server; empty: its default printer
  std::string programName;
};

// The sub-commands whose answers PAPPL gives in too few words: the printer's state with its
// reasons and, on this machine, what is wrong with its device; the jobs with the message of each
// that did not simply complete; the printer's options with their values. Each returns the
// program's exit status.
int ShowPrinterStatus(const PrinterTarget& target);
int ShowPrinterJobs(const PrinterTarget& target);
int ShowPrinterOptions(const PrinterTarget& target);

}  // namespace tenji
