#include "app/convert_options.hh"

#include <cctype>
#include <charconv>

namespace tenji {

const char* const kConvertUsage =
    "Usage: tenjiplot-convert [OPTIONS] DOCUMENT\n"
    "Converts a BES or BASE braille document to the HP-GL plotter stream of a braille printer.\n"
    "\n"
    "  -o, --output FILE     write the plotter stream to FILE (default: standard output)\n"
    "  --device TEXT         device text whose line layout the stream takes (default \"LPT1:\"):\n"
    "                        LPTn: or PRN = parallel (CR LF, 80-column line width);\n"
    "                        COMn:... or any NAME:baud,parity,data,stop[,options] = serial\n"
    "                        (CR alone, unbroken); SCRN: in any case = LF alone, unbroken;\n"
    "                        anything else = a file (CR LF, unbroken)\n"
    "  --send                send the stream to the device itself instead of -o or standard\n"
    "                        output: LPTn: or PRN = /dev/usb/lp(n-1), else /dev/lp(n-1);\n"
    "                        COMn:baud,parity,data,stop = /dev/ttyS(n-1); PATH:baud,parity,data,stop\n"
    "                        = that terminal (such as /dev/ttyUSB0:9600,N,8,1); parity N, E or O,\n"
    "                        5 to 8 data bits, 1 or 2 stop bits, RTS/CTS unless the option CS0\n"
    "                        follows; SCRN: = standard output; anything else = that file.\n"
    "                        A device that takes nothing for 10 seconds ends the job (error 24)\n"
    "  --start N             first page to emboss (default 1, at least 1)\n"
    "  --end N               last page (default 0 = up to the last page; otherwise at least --start)\n"
    "  --copies N            default 1, at least 1\n"
    "  --margin M            left margin count 0 to 10 (default 0)\n"
    "  --pen standard|large|small   default standard (SP1; large SP3; small SP2;)\n"
    "  --format bes|base     default: bes when the extension is .bes in any case, else base\n"
    "  --indent start|end    check indents: answer every indent question with line start or line end\n"
    "  --svg DIR             also draw each embossed page of the first copy as DIR/page-NNN.svg\n"
    "  -h, --help            show this help\n"
    "  --version             show the version\n"
    "\n"
    "Exit status: 0 done, 1 document or job error, 2 usage error.\n";

namespace {

bool ParseNumber(const std::string& text, int low, int high, int& value) {
  int parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if (parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

}  // namespace

DocumentFormat FormatOfDocumentPath(const std::string& path) {
  std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".bes" ? DocumentFormat::Bes : DocumentFormat::Base;
}

ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  ConvertOptions& options = parsed.options;
  std::vector<std::string> positional;
  bool optionsEnded = false;

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
      positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = argument;
    std::optional<std::string> inlineValue;
    if (argument.starts_with("--")) {
      std::size_t equals = argument.find('=');
      if (equals != std::string::npos) {
        name = argument.substr(0, equals);
        inlineValue = argument.substr(equals + 1);
      }
    }
    if (name == "-h" || name == "--help") {
      options.help = true;
      continue;
    }
    if (name == "--version") {
      options.version = true;
      continue;
    }
    if (name == "--send") {
      options.send = true;
      continue;
    }
    static const char* const kWithValue[] = {"-o",       "--output", "--device", "--start",
                                             "--end",    "--copies", "--margin", "--pen",
                                             "--format", "--indent", "--svg"};
    bool known = false;
    for (const char* option : kWithValue) known = known || name == option;
    if (!known) {
      parsed.error = "unknown option " + name;
      return parsed;
    }
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      parsed.error = "option " + name + " needs a value";
      return parsed;
    }

    auto bad = [&](const std::string& what) {
      parsed.error = "option " + name + ": " + what + " (got \"" + value + "\")";
    };
    if (name == "-o" || name == "--output") {
      if (value.empty()) return bad("the file name is empty"), parsed;
      options.output = value;
    } else if (name == "--device") {
      if (value.empty()) return bad("the device text is empty"), parsed;
      options.deviceText = value;
    } else if (name == "--start") {
      if (!ParseNumber(value, 1, 32767, options.startPage)) return bad("a page from 1 to 32767"), parsed;
    } else if (name == "--end") {
      if (!ParseNumber(value, 0, 32767, options.endPage)) return bad("a page from 0 to 32767"), parsed;
    } else if (name == "--copies") {
      if (!ParseNumber(value, 1, 32767, options.copies)) return bad("a count from 1 to 32767"), parsed;
    } else if (name == "--margin") {
      if (!ParseNumber(value, 0, 10, options.leftMargin)) return bad("a margin count from 0 to 10"), parsed;
    } else if (name == "--pen") {
      if (value == "standard") options.pen = Pen::Standard;
      else if (value == "large") options.pen = Pen::Large;
      else if (value == "small") options.pen = Pen::Small;
      else return bad("standard, large or small"), parsed;
    } else if (name == "--format") {
      if (value == "bes") options.format = DocumentFormat::Bes;
      else if (value == "base") options.format = DocumentFormat::Base;
      else return bad("bes or base"), parsed;
    } else if (name == "--indent") {
      if (value != "start" && value != "end") return bad("start or end"), parsed;
      options.indentAnswer = value;
    } else if (name == "--svg") {
      if (value.empty()) return bad("the folder name is empty"), parsed;
      options.svgDirectory = value;
    }
  }

  if (options.help || options.version) return parsed;
  if (positional.size() != 1) {
    parsed.error = positional.empty() ? "no document given" : "more than one document given";
    return parsed;
  }
  options.document = positional[0];
  if (options.send && !options.output.empty()) {
    parsed.error = "--send and --output cannot be used together";
    return parsed;
  }
  if (options.endPage != 0 && options.endPage < options.startPage) {
    parsed.error = "--end must be 0 or at least --start";
    return parsed;
  }
  return parsed;
}

}  // namespace tenji
