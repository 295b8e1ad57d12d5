#include "app/dialogue/tenjiplot_options.hh"

namespace tenji {

const char* const kTenjiplotUsage =
    "Usage: tenjiplot [--device TEXT] [DOCUMENT]\n"
    "Embosses a BES or BASE braille document on a braille printer that takes HP-GL plotter\n"
    "commands, with a dot-by-dot preview on the screen. The dialogue asks for the drive and the\n"
    "file, the output device, the pages, the copies, the left margin and the pen; the output\n"
    "device \"SCRN:\" shows the plotter text on the screen instead. The folder tenjiplot starts\n"
    "in is drive C:.\n"
    "\n"
    "  DOCUMENT        a document of this machine for the first run, in place of the file\n"
    "                  chooser\n"
    "  --device TEXT   the output device every run starts with and an Abort puts back, such as\n"
    "                  LPT1:, COM1:9600,N,8,1 or /dev/ttyUSB0:9600,N,8,1\n"
    "  -h, --help      show this help\n"
    "  --version       show the version\n"
    "\n"
    "Settings: /etc/tenjiplot.conf, then $XDG_CONFIG_HOME/tenjiplot/tenjiplot.conf (default\n"
    "~/.config/tenjiplot/tenjiplot.conf), may give the device, the left margin and the pen:\n"
    "lines \"device = TEXT\", \"margin = N\" (0-10), \"pen = standard|large|small\", # comments.\n"
    "\n"
    "Exit status: 0 ended at the end prompt, 1 the program had to stop, 2 usage error.\n";

TenjiplotOptions ParseTenjiplotOptions(const std::vector<std::string>& arguments) {
  TenjiplotOptions options;
  bool optionsEnded = false;
  std::vector<std::string> documents;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!optionsEnded && (argument == "--device" || argument.rfind("--device=", 0) == 0)) {
      if (argument == "--device") {
        if (i + 1 == arguments.size()) {
          options.error = "--device needs a device text";
          return options;
        }
        options.deviceText = arguments[++i];
      } else {
        options.deviceText = argument.substr(9);
      }
      if (options.deviceText.empty()) {
        options.error = "the device text is empty";
        return options;
      }
    } else if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      options.help = true;
    } else if (!optionsEnded && argument == "--version") {
      options.version = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      options.error = "unknown option " + argument;
      return options;
    } else if (argument.empty()) {
      options.error = "the document name is empty";
      return options;
    } else {
      documents.push_back(argument);
    }
  }
  if (documents.size() > 1) {
    options.error = "one document at most";
    return options;
  }
  if (!documents.empty()) options.document = documents.front();
  return options;
}

}  // namespace tenji
