#include "app/printer/printer_command_line.hh"

#include <cups/cups.h>

namespace tenji {
namespace {

constexpr const char* kSubcommands[] = {"add",      "autoadd", "cancel",  "default", "delete",
                                        "devices",  "drivers", "jobs",    "modify",  "options",
                                        "pause",    "printers", "resume", "server",  "shutdown",
                                        "status",   "submit"};

// Options of PAPPL that take a value in the next argument.
bool TakesValue(char letter) {
  return letter == 'd' || letter == 'h' || letter == 'j' || letter == 'm' || letter == 'n' ||
         letter == 'o' || letter == 't' || letter == 'u' || letter == 'v';
}

// PAPPL reads -o with libcups; so does the program, so that both see the same options.
void AddOptions(const std::string& text, PrinterCommandLine& line) {
  cups_option_t* options = nullptr;
  const int count = cupsParseOptions(text.c_str(), 0, &options);
  for (int i = 0; i < count; ++i) {
    line.options.emplace_back(options[i].name, options[i].value);
    if (line.options.back().first == "state-directory") line.stateDirectory = options[i].value;
  }
  cupsFreeOptions(count, options);
}

}  // namespace

PrinterCommandLine ReadPrinterCommandLine(const std::vector<std::string>& arguments) {
  PrinterCommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") break;
    if (argument.size() >= 2 && argument[0] == '-' && argument[1] != '-') {
      char letter = argument[1];
      if (!TakesValue(letter)) continue;
      std::string value;
      if (argument.size() > 2) {
        value = argument.substr(2);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      }
      if (letter == 'o') AddOptions(value, line);
      if (letter == 'd') line.printer = value;
      if (letter == 'h') line.server = value;
      if (letter == 'u') line.printerUri = value;
      if (letter == 'v') line.deviceUri = value;
      continue;
    }
    if (line.subcommand.empty()) {
      for (const char* known : kSubcommands)
        if (argument == known) line.subcommand = argument;
    }
  }
  return line;
}

std::optional<std::string> OptionValue(const PrinterCommandLine& line, const std::string& name) {
  std::optional<std::string> value;
  for (const auto& [optionName, optionValue] : line.options)
    if (optionName == name) value = optionValue;
  return value;
}

std::string PrinterUriOfServer(const PrinterCommandLine& line) {
  if (line.server.empty() || line.printer.empty() || !line.printerUri.empty()) return {};
  const std::string& sub = line.subcommand;
  if (sub != "submit" && sub != "jobs" && sub != "cancel" && sub != "status" && sub != "options" &&
      sub != "pause" && sub != "resume" && sub != "modify")
    return {};
  // HOST:PORT, or a host alone for IPP's own port; an IPv6 address in brackets.
  const std::size_t colon = line.server.rfind(':');
  std::string host = line.server;
  int port = 0;
  if (colon != std::string::npos && line.server.find(']', colon) == std::string::npos) {
    host = line.server.substr(0, colon);
    port = 0;
    for (char c : line.server.substr(colon + 1)) {
      if (c < '0' || c > '9') return {};
      port = port * 10 + (c - '0');
      if (port > 65535) return {};
    }
  }
  if (!host.empty() && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  char uri[1024];
  if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, host.c_str(), port, "/ipp/print/%s",
                       line.printer.c_str()) < HTTP_URI_STATUS_OK)
    return {};
  return uri;
}

std::string LocalSocketPath(const std::string& folder, const std::string& programName, bool root,
                            int uid) {
  if (root) return folder + "/" + programName + ".sock";
  return folder + "/" + programName + std::to_string(uid) + ".sock";
}

bool IsLoopbackName(const std::string& hostName) {
  return hostName == "localhost" || hostName == "127.0.0.1" || hostName == "::1" ||
         hostName == "[::1]" || hostName == "localhost.localdomain";
}

}  // namespace tenji
