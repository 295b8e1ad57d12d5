#include "app/convert/convert_options.hh"

#include <string_view>

#include "platform/base/parse_number.hh"

namespace tenji {

const char* const kConvertUsage =
    "Usage: tenjiplot-convert [OPTIONS] DOCUMENT\n"
    "Converts a BES or BASE braille document to the HP-GL plotter stream of a braille printer.\n"
    "DOCUMENT - is standard input; it, a pipe or a FIFO is read to its end first.\n"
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

enum class Option { Help, Version, Send, Output, Device, Start, End, Copies, Margin, Pen, Format, Indent, Svg };

// Every option name the converter knows; all but help, version and send take a value.
struct OptionName {
  std::string_view name;
  Option option;
};
constexpr OptionName kOptionNames[] = {
    {"-h", Option::Help},         {"--help", Option::Help},     {"--version", Option::Version},
    {"-o", Option::Output},       {"--output", Option::Output}, {"--device", Option::Device},
    {"--start", Option::Start},   {"--end", Option::End},       {"--copies", Option::Copies},
    {"--margin", Option::Margin}, {"--pen", Option::Pen},       {"--format", Option::Format},
    {"--indent", Option::Indent}, {"--svg", Option::Svg},         {"--send", Option::Send},
};

std::optional<Option> OptionNamed(std::string_view name) {
  for (const OptionName& known : kOptionNames)
    if (known.name == name) return known.option;
  return std::nullopt;
}

}  // namespace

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
    const std::optional<Option> option = OptionNamed(name);
    if (option == Option::Help) {
      options.help = true;
      continue;
    }
    if (option == Option::Version) {
      options.version = true;
      continue;
    }
    if (option == Option::Send) {
      options.send = true;
      continue;
    }
    if (!option) {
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
    switch (*option) {
      case Option::Output:
        if (value.empty()) return bad("the file name is empty"), parsed;
        options.output = value;
        break;
      case Option::Device:
        if (value.empty()) return bad("the device text is empty"), parsed;
        options.deviceText = value;
        break;
      case Option::Start:
        if (!ParseNumber(value, 1, 32767, options.startPage)) return bad("a page from 1 to 32767"), parsed;
        break;
      case Option::End:
        if (!ParseNumber(value, 0, 32767, options.endPage)) return bad("a page from 0 to 32767"), parsed;
        break;
      case Option::Copies:
        if (!ParseNumber(value, 1, 32767, options.copies)) return bad("a count from 1 to 32767"), parsed;
        break;
      case Option::Margin:
        if (!ParseNumber(value, 0, 10, options.leftMargin)) return bad("a margin count from 0 to 10"), parsed;
        break;
      case Option::Pen:
        if (value == "standard") options.pen = Pen::Standard;
        else if (value == "large") options.pen = Pen::Large;
        else if (value == "small") options.pen = Pen::Small;
        else return bad("standard, large or small"), parsed;
        break;
      case Option::Format:
        if (value == "bes") options.format = DocumentFormat::Bes;
        else if (value == "base") options.format = DocumentFormat::Base;
        else return bad("bes or base"), parsed;
        break;
      case Option::Indent:
        if (value != "start" && value != "end") return bad("start or end"), parsed;
        options.indentAnswer = value;
        break;
      case Option::Svg:
        if (value.empty()) return bad("the folder name is empty"), parsed;
        options.svgDirectory = value;
        break;
      case Option::Help:
      case Option::Version:
        break;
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
