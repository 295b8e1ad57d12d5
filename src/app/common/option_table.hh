#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tenji {

// The command lines of the programs without the dialogue, read the one way: options and
// operands in any order; "--" ends the options, "-" is an operand. A long option takes its value
// after "=" or as the next argument, a short one as the next argument; a switch takes none.
template <typename Options>
struct OptionSwitch {
  std::string_view name;
  bool Options::*flag;
};

// `apply` stores the value, or says what the value should have been.
template <typename Options>
struct ValueOption {
  std::string_view name;
  const char* (*apply)(Options& options, const std::string& value);
};

// Fills `options` from `arguments` and appends the operands to `operands`; the text of the first
// fault, or empty.
template <typename Options>
std::string ReadOptionTable(const std::vector<std::string>& arguments,
                            std::span<const OptionSwitch<Options>> switches,
                            std::span<const ValueOption<Options>> valued, Options& options,
                            std::vector<std::string>& operands) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
      operands.push_back(argument);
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
    const OptionSwitch<Options>* flag = nullptr;
    for (const OptionSwitch<Options>& known : switches)
      if (known.name == name) flag = &known;
    if (flag != nullptr) {
      if (inlineValue) return "unknown option " + argument;
      options.*(flag->flag) = true;
      continue;
    }
    const ValueOption<Options>* option = nullptr;
    for (const ValueOption<Options>& known : valued)
      if (known.name == name) option = &known;
    if (option == nullptr) return "unknown option " + name;
    if (!inlineValue && i + 1 >= arguments.size()) return "option " + name + " needs a value";
    const std::string value = inlineValue ? *inlineValue : arguments[++i];
    if (const char* wanted = option->apply(options, value))
      return "option " + name + ": " + wanted + " (got \"" + value + "\")";
  }
  return {};
}

}  // namespace tenji
