#include "app/printer/printer_command_line.hh"

#include <cctype>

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

void AddOptions(const std::string& text, PrinterCommandLine& line) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
      if (text[i] == '"' || text[i] == '\'') {
        char quote = text[i++];
        while (i < text.size() && text[i] != quote) ++i;
      }
      if (i < text.size()) ++i;
    }
    std::string pair = text.substr(start, i - start);
    if (pair.empty()) continue;
    std::size_t equals = pair.find('=');
    std::string name = pair.substr(0, equals);
    std::string value = equals == std::string::npos ? "true" : pair.substr(equals + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    line.options.emplace_back(name, value);
    if (name == "state-directory") line.stateDirectory = value;
  }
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
  return "ipp://" + line.server + "/ipp/print/" + line.printer;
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
