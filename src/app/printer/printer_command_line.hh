#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tenji {

// What the printer application reads of its command line before PAPPL's own parsing: the
// sub-command and the printer's own -o options. PAPPL's -o takes "NAME=VALUE [NAME=VALUE ...]"
// in one argument, or -oNAME=VALUE.
struct PrinterCommandLine {
  std::string subcommand;  // empty: none given (PAPPL then prints its usage)
  std::optional<std::string> stateDirectory;
  std::vector<std::pair<std::string, std::string>> options;  // every -o NAME=VALUE, in order
  std::string printer;    // -d
  std::string server;     // -h HOST:PORT
  std::string printerUri; // -u
  std::string deviceUri;  // -v
};

// The printer URI that `-h HOST:PORT -d NAME` names, for the sub-commands that work on one
// printer; empty when either is missing or a -u is given.
std::string PrinterUriOfServer(const PrinterCommandLine& line);

PrinterCommandLine ReadPrinterCommandLine(const std::vector<std::string>& arguments);

// The -o value of a name, the last one given.
std::optional<std::string> OptionValue(const PrinterCommandLine& line, const std::string& name);

// The local socket a server of this program listens on and its clients connect to, in the
// folder PAPPL takes for it.
std::string LocalSocketPath(const std::string& folder, const std::string& programName, bool root,
                            int uid);

// Whether a listen-hostname keeps the server to this machine.
bool IsLoopbackName(const std::string& hostName);

}  // namespace tenji
