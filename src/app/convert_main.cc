#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/convert_options.hh"
#include "app/convert_run.hh"
#include "app/text_output.hh"
#include "platform/base/device_text.hh"
#include "platform/system/posix_files.hh"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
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
  if (parsed.options.send &&
      tenji::ParseDeviceText(parsed.options.deviceText).kind == tenji::DeviceKind::File &&
      tenji::NameTheSameFile(parsed.options.deviceText, parsed.options.document)) {
    tenji::WriteToStandardError("tenjiplot-convert: the device is the document itself: " +
                                parsed.options.deviceText + "\n");
    return 2;
  }
  return tenji::RunConversion(parsed.options);
}
