#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/convert_job.hh"
#include "app/convert/convert_options.hh"
#include "app/convert/convert_run.hh"
#include "app/common/program_version.hh"
#include "app/common/text_output.hh"
#include "platform/base/program_error.hh"
#include "platform/base/device_text.hh"
#include "platform/system/posix_files.hh"
#include "platform/system/standard_streams.hh"

namespace {

int Convert(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  tenji::ParsedOptions parsed = tenji::ParseConvertOptions(arguments);
  if (parsed.options.help) return tenji::WriteProgramText("tenjiplot-convert", tenji::kConvertUsage);
  if (parsed.options.version) {
    const std::string line = tenji::VersionLine("tenjiplot-convert") + "\n";
    return tenji::WriteProgramText("tenjiplot-convert", line);
  }
  if (!parsed.error.empty()) {
    tenji::WriteToStandardError("tenjiplot-convert: " + parsed.error + "\n" +
                                "Try 'tenjiplot-convert --help'.\n");
    return 2;
  }
  if (!parsed.options.output.empty() &&
      tenji::NameTheSameFile(parsed.options.output, parsed.options.request.document)) {
    // Opening the output would empty the document before a byte of it is read.
    tenji::WriteToStandardError("tenjiplot-convert: the output file is the document itself: " +
                                parsed.options.output + "\n");
    return 2;
  }
  for (const tenji::CellExport& wanted : parsed.options.exports) {
    if (tenji::NameTheSameFile(wanted.path, parsed.options.request.document)) {
      tenji::WriteToStandardError("tenjiplot-convert: the output file is the document itself: " +
                                  wanted.path + "\n");
      return 2;
    }
  }
  if (parsed.options.send &&
      tenji::ParseDeviceText(parsed.options.request.deviceText).kind == tenji::DeviceKind::File &&
      tenji::NameTheSameFile(parsed.options.request.deviceText, parsed.options.request.document)) {
    tenji::WriteToStandardError("tenjiplot-convert: the device is the document itself: " +
                                parsed.options.request.deviceText + "\n");
    return 2;
  }
  return tenji::RunConversion(parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
  tenji::KeepStandardStreamsOccupied();
  std::setlocale(LC_ALL, "");
  try {
    return Convert(argc, argv);
  } catch (const tenji::ProgramError& failure) {
    // What the conversion did not answer itself still ends with a message, not an abort.
    tenji::WriteToStandardError(std::string("tenjiplot-convert: ") + failure.what() + "\n");
    return 1;
  }
}
