#include "app/translate/translate_options.hh"

#include <optional>
#include <string_view>

namespace tenji {

const char* const kTranslateUsage =
    "Usage: tenjiplot-translate [OPTIONS] [TEXT]\n"
    "Translates a text of print Japanese (kanji and kana) into Japanese braille, laid out in\n"
    "pages of 32 cells by 22 lines. TEXT - or none is standard input.\n"
    "The braille is a draft made by rules and a dictionary: a transcriber must check it\n"
    "before it is given to a reader.\n"
    "\n"
    "  --to base|kana|unicode  what to write (default base): a BASE document; the kana braille\n"
    "                        as UTF-8 text (katakana, marks, a blank as one space, digits and\n"
    "                        Latin letters without their signs); the cells as Unicode braille.\n"
    "                        In the text forms each line ends in LF and each page in a form feed\n"
    "  --lines               no layout: each line of the text gives one line, unwrapped\n"
    "  -o, --output FILE     write to FILE (default: standard output)\n"
    "  --words FILE          a words file read after $XDG_CONFIG_HOME/tenjiplot/words.tsv and\n"
    "                        /etc/tenjiplot/words.tsv: on each line a written form, a tab and its\n"
    "                        kana braille with blanks; the longest written form that matches wins\n"
    "  --dictionary DIR      the MeCab dictionary to read with (default\n"
    "                        /var/lib/mecab/dic/ipadic-utf8)\n"
    "  --encoding ENC        the text's encoding, an iconv name such as UTF-8, UTF-16 or CP932\n"
    "                        (default: UTF-8, UTF-16 after a byte-order mark, else Shift-JIS)\n"
    "  --strict              a character that cannot be read is an error: nothing is written\n"
    "  -h, --help            show this help\n"
    "  --version             show the version\n"
    "\n"
    "A paragraph begins after a blank line or at a line that begins with a blank, two cells in.\n"
    "Characters that cannot be read are listed with their line and column on standard error\n"
    "and shown as the question sign.\n"
    "Exit status: 0 done, 1 an error (or, with --strict, a character that cannot be read),\n"
    "2 usage error.\n";

namespace {

struct Switch {
  std::string_view name;
  bool TranslateOptions::*flag;
};
constexpr Switch kSwitches[] = {
    {"-h", &TranslateOptions::help},        {"--help", &TranslateOptions::help},
    {"--version", &TranslateOptions::version}, {"--lines", &TranslateOptions::lineByLine},
    {"--strict", &TranslateOptions::strict},
};

// Stores the value of an option; returns what the option takes when the value is refused.
using ApplyValue = const char* (*)(TranslateOptions& options, const std::string& value);

const char* StoreName(const std::string& value, std::string& field, const char* empty) {
  if (value.empty()) return empty;
  field = value;
  return nullptr;
}

struct OptionSpec {
  std::string_view name;
  ApplyValue apply;
};
constexpr OptionSpec kOptions[] = {
    {"--to", [](TranslateOptions& o, const std::string& v) {
       std::optional<BrailleOutputForm> form = ParseBrailleOutputForm(v);
       if (!form) return "base, kana or unicode";
       o.form = *form;
       return static_cast<const char*>(nullptr);
     }},
    {"-o", [](TranslateOptions& o, const std::string& v) {
       return StoreName(v, o.output, "the file name is empty");
     }},
    {"--output", [](TranslateOptions& o, const std::string& v) {
       return StoreName(v, o.output, "the file name is empty");
     }},
    {"--words", [](TranslateOptions& o, const std::string& v) {
       return StoreName(v, o.wordsFile, "the file name is empty");
     }},
    {"--dictionary", [](TranslateOptions& o, const std::string& v) {
       return StoreName(v, o.dictionary, "the folder name is empty");
     }},
    {"--encoding", [](TranslateOptions& o, const std::string& v) {
       return StoreName(v, o.encoding, "the encoding name is empty");
     }},
};

template <typename Spec, std::size_t N>
const Spec* Named(const Spec (&specs)[N], std::string_view name) {
  for (const Spec& known : specs)
    if (known.name == name) return &known;
  return nullptr;
}

}  // namespace

// Options and the text in any order; "--" ends the options, "-" is standard input. A long
// option takes its value after "=" or as the next argument, a short one as the next argument.
ParsedTranslateOptions ParseTranslateOptions(const std::vector<std::string>& arguments) {
  ParsedTranslateOptions parsed;
  TranslateOptions& options = parsed.options;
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
    if (const Switch* flag = Named(kSwitches, name); flag != nullptr && !inlineValue) {
      options.*(flag->flag) = true;
      continue;
    }
    const OptionSpec* option = Named(kOptions, name);
    if (option == nullptr) {
      parsed.error = "unknown option " + argument;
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
  if (positional.size() > 1) {
    parsed.error = "more than one text given";
    return parsed;
  }
  if (positional.size() == 1) {
    if (positional[0].empty()) {
      parsed.error = "the text's file name is empty";
      return parsed;
    }
    options.text = positional[0];
  }
  return parsed;
}

}  // namespace tenji
