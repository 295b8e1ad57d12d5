#include "app/convert/convert_options.hh"

#include <optional>
#include <string_view>

namespace tenji {

const char* const kConvertUsage =
    "Usage: tenjiplot-convert [OPTIONS] DOCUMENT\n"
    "Converts a braille document (BES, BASE, BRF, PEF or Unicode braille text) to the HP-GL\n"
    "plotter stream of a braille printer.\n"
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
    "  --format bes|base|brf|pef|unicode|text   default: by the extension (.bes, .bse, .brf,\n"
    "                        .pef in any case; .txt is Unicode braille or a text by its\n"
    "                        characters), else by the document's first bytes, else base;\n"
    "                        a text of print Japanese is translated into braille first\n"
    "  --oversize refuse|cut|split   BRF, PEF or Unicode pages larger than 32 cells by 22 lines:\n"
    "                        refuse the document (default), cut what lies past the sheet, or\n"
    "                        carry the lines past the 22nd to a sheet of their own\n"
    "  --eight-dot refuse|drop   cells with dots 7 or 8: refuse (default) or emboss dots 1-6\n"
    "  --indent start|end    check indents: answer every indent question with line start or line end\n"
    "  --pef FILE            also write the cells of the embossed pages (the range, one copy) as\n"
    "                        a PEF document of 32 by 22; without -o or --send, instead of the\n"
    "                        plotter stream. Figures cannot be written: a warning names their pages\n"
    "  --brf FILE            the same as a BRF document\n"
    "  --svg DIR             also draw each embossed page of the first copy as DIR/page-NNN.svg\n"
    "  --words FILE, --dictionary DIR, --encoding ENC\n"
    "                        a text is translated as tenjiplot-translate translates it with these\n"
    "                        (see tenjiplot-translate --help); its braille is a draft for a\n"
    "                        transcriber to check\n"
    "  -h, --help            show this help\n"
    "  --version             show the version\n"
    "\n"
    "Exit status: 0 done, 1 document or job error, 2 usage error.\n";

namespace {

// Stores the value of an option; returns what the option takes when the value is refused, or
// nullptr.
using ApplyValue = const char* (*)(ConvertOptions& options, const std::string& value);

// Sets a field from a parser of app/common, or says what the option takes.
template <typename Value>
const char* Store(std::optional<Value> parsed, Value& field, const char* wanted) {
  if (!parsed) return wanted;
  field = *parsed;
  return nullptr;
}

const char* StoreName(const std::string& value, std::string& field, const char* empty) {
  if (value.empty()) return empty;
  field = value;
  return nullptr;
}

// The options that take no value. Names are as typed: "-o", "--output".
struct Switch {
  std::string_view name;
  bool ConvertOptions::*flag;
};
constexpr Switch kSwitches[] = {
    {"-h", &ConvertOptions::help},
    {"--help", &ConvertOptions::help},
    {"--version", &ConvertOptions::version},
    {"--send", &ConvertOptions::send},
};

struct OptionSpec {
  std::string_view name;
  ApplyValue apply;
};
constexpr OptionSpec kOptions[] = {
    {"-o", [](ConvertOptions& o, const std::string& v) {
       return StoreName(v, o.output, "the file name is empty");
     }},
    {"--output", [](ConvertOptions& o, const std::string& v) {
       return StoreName(v, o.output, "the file name is empty");
     }},
    {"--device", [](ConvertOptions& o, const std::string& v) {
       return StoreName(v, o.request.deviceText, "the device text is empty");
     }},
    {"--start", [](ConvertOptions& o, const std::string& v) {
       return Store(ParseStartPage(v), o.request.ranges[0].start, "a page from 1 to 32767");
     }},
    {"--end", [](ConvertOptions& o, const std::string& v) {
       return Store(ParseEndPage(v), o.request.ranges[0].end, "a page from 0 to 32767");
     }},
    {"--copies", [](ConvertOptions& o, const std::string& v) {
       return Store(ParseCopies(v), o.request.copies, "a count from 1 to 32767");
     }},
    {"--margin", [](ConvertOptions& o, const std::string& v) {
       return Store(ParseLeftMargin(v), o.request.leftMargin, "a margin count from 0 to 10");
     }},
    {"--pen", [](ConvertOptions& o, const std::string& v) {
       return Store(ParsePen(v), o.request.pen, "standard, large or small");
     }},
    {"--format", [](ConvertOptions& o, const std::string& v) {
       std::optional<DocumentFormat> format = ParseDocumentFormat(v);
       if (!format) return "bes, base, brf, pef, unicode or text";
       o.request.format = format;
       return static_cast<const char*>(nullptr);
     }},
    {"--oversize", [](ConvertOptions& o, const std::string& v) {
       return Store(ParseOversize(v), o.request.fit.oversize, "refuse, cut or split");
     }},
    {"--eight-dot", [](ConvertOptions& o, const std::string& v) {
       return Store(ParseEightDot(v), o.request.fit.eightDot, "refuse or drop");
     }},
    {"--indent", [](ConvertOptions& o, const std::string& v) {
       return Store(ParseIndentAnswer(v), o.request.indent, "start or end");
     }},
    {"--pef", [](ConvertOptions& o, const std::string& v) {
       if (v.empty()) return "the file name is empty";
       o.exports.push_back({CellExportFormat::Pef, v, ""});
       return static_cast<const char*>(nullptr);
     }},
    {"--brf", [](ConvertOptions& o, const std::string& v) {
       if (v.empty()) return "the file name is empty";
       o.exports.push_back({CellExportFormat::Brf, v, ""});
       return static_cast<const char*>(nullptr);
     }},
    {"--svg", [](ConvertOptions& o, const std::string& v) {
       return StoreName(v, o.request.svgDirectory, "the folder name is empty");
     }},
    {"--words", [](ConvertOptions& o, const std::string& v) {
       return StoreName(v, o.wordsFile, "the file name is empty");
     }},
    {"--dictionary", [](ConvertOptions& o, const std::string& v) {
       return StoreName(v, o.dictionary, "the folder name is empty");
     }},
    {"--encoding", [](ConvertOptions& o, const std::string& v) {
       return StoreName(v, o.encoding, "the encoding name is empty");
     }},
};

template <typename Spec, std::size_t N>
const Spec* Named(const Spec (&specs)[N], std::string_view name) {
  for (const Spec& known : specs)
    if (known.name == name) return &known;
  return nullptr;
}

// The remaining rules, over the whole command line.
std::string CheckCombination(ConvertOptions& options, const std::vector<std::string>& positional) {
  if (positional.size() != 1)
    return positional.empty() ? "no document given" : "more than one document given";
  options.request.document = positional[0];
  if (options.send && !options.output.empty()) return "--send and --output cannot be used together";
  const PageRange& range = options.request.ranges[0];
  if (range.end != 0 && range.end < range.start) return "--end must be 0 or at least --start";
  return {};
}

}  // namespace

// Options and documents in any order; "--" ends the options, "-" is a document. A long option
// takes its value after "=" or as the next argument, a short one as the next argument.
ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  ConvertOptions& options = parsed.options;
  std::vector<std::string> positional;
  bool optionsEnded = false;

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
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
    const std::size_t equals = argument.find('=');
    if (argument.starts_with("--") && equals != std::string::npos) {
      name = argument.substr(0, equals);
      inlineValue = argument.substr(equals + 1);
    }
    if (const Switch* flag = Named(kSwitches, name)) {
      options.*(flag->flag) = true;
      continue;
    }
    const OptionSpec* option = Named(kOptions, name);
    if (option == nullptr) {
      parsed.error = "unknown option " + name;
      return parsed;
    }
    if (!inlineValue && i + 1 >= arguments.size()) {
      parsed.error = "option " + name + " needs a value";
      return parsed;
    }
    const std::string value = inlineValue ? *inlineValue : arguments[++i];
    if (const char* wanted = option->apply(options, value)) {
      parsed.error = "option " + name + ": " + wanted + " (got \"" + value + "\")";
      return parsed;
    }
  }

  if (options.help || options.version) return parsed;
  parsed.error = CheckCombination(options, positional);
  return parsed;
}

}  // namespace tenji
