#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/convert_options.hh"
#include "app/convert_run.hh"
#include "app/text_output.hh"
#include "platform/base/program_error.hh"
#include "platform/system/posix_files.hh"

namespace {

int Convert(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  tenji::ParsedOptions parsed = tenji::ParseConvertOptions(arguments);
  if (parsed.options.help) {
    std::fputs(tenji::kConvertUsage, stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::puts("tenjiplot-convert Ver.0.5");
    return 0;
  }
  if (!parsed.error.empty()) {
    tenji::WriteToStandardError("tenjiplot-convert: " + parsed.error + "\n" +
                                "Try 'tenjiplot-convert --help'.\n");
    return 2;
  }
  if (!parsed.options.output.empty() &&
      tenji::NameTheSameFile(parsed.options.output, parsed.options.document)) {
    // Opening the output would empty the document before a byte of it is read.
    tenji::WriteToStandardError("tenjiplot-convert: the output file is the document itself: " +
                                parsed.options.output + "\n");
    return 2;
  }
  return tenji::RunConversion(parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  try {
    return Convert(argc, argv);
  } catch (const tenji::ProgramError& failure) {
    // What the conversion did not answer itself still ends with a message, not an abort.
    tenji::WriteToStandardError(std::string("tenjiplot-convert: ") + failure.what() + "\n");
    return 1;
  }
}
