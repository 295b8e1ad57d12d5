#include "app/convert_run.hh"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/error_messages.hh"
#include "app/svg_pages.hh"
#include "app/text_output.hh"
#include "formats/base_reader.hh"
#include "formats/bes_reader.hh"
#include "job/print_job.hh"
#include "platform/system/host_devices.hh"
#include "platform/system/output_directory.hh"
#include "platform/system/posix_files.hh"
#include "platform/screen/screen_model.hh"
#include "platform/screen/scripted_keys.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

// Without --send, whatever the device text, the stream goes to the output file or to standard
// output; the device text only decides the line layout.
class ConverterOutput : public Devices {
 public:
  explicit ConverterOutput(std::string path) : path_(std::move(path)) {}
  Opened<ByteSink> OpenDevice(const std::string&) override {
    if (path_.empty()) return {std::make_unique<FdSink>(STDOUT_FILENO), 0};
    return OpenOutputFile(path_);
  }

 private:
  std::string path_;
};

std::string ErrorText(int number) {
  std::optional<std::string> message = ErrorMessage(number);
  std::string text = message ? ForTerminal(*message) : "error";
  return text + " (" + std::to_string(number) + ")";
}

void ReportError(int number) { WriteToStandardError("tenjiplot-convert: " + ErrorText(number) + "\n"); }

void ReportSvgFailure(const SvgWriteFailed& failure) {
  WriteToStandardError("tenjiplot-convert: cannot write the page picture " + failure.path + ": " +
                       ErrorText(failure.error) + "\n");
}

// The format check of the dialogue, said on standard error.
bool HeaderIsValid(DocumentChannel& document, DocumentFormat format) {
  std::string read;
  std::string expected;
  bool valid = false;
  if (format == DocumentFormat::Bes) {
    BesHeaderCheck check = CheckBesHeader(document);
    valid = check.valid;
    read = check.marksRead;
    expected = "%BET400%53322";
  } else {
    BaseHeaderCheck check = CheckBaseHeader(document);
    valid = check.valid;
    read = check.markRead;
    expected = "3222";
  }
  if (!valid) {
    static const std::string kUnsupported = ToShiftJis("未対応の書式です。X(");
    WriteToStandardError("tenjiplot-convert: " + ForTerminal(kUnsupported) + ShowBytes(read) +
                         ") O(" + expected + ")\n");
  }
  return valid;
}

class ProgressLine {
 public:
  ProgressLine() : shown_(::isatty(STDERR_FILENO) == 1) {}
  ~ProgressLine() { Clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  // Takes the progress off the line, so that a message starts at the line's beginning.
  void Clear() {
    if (shown_ && drawn_) WriteToStandardError("\r\x1b[K");
    drawn_ = false;
  }
  void Show(int copy, int page) {
    if (!shown_) return;
    WriteToStandardError("\rcopy " + std::to_string(copy) + ", page " + std::to_string(page) +
                         "\x1b[K");
    drawn_ = true;
  }

 private:
  bool shown_;
  bool drawn_ = false;
};

}  // namespace

int RunConversion(const ConvertOptions& options) {
  JobSettings settings;
  settings.fileName = options.document;
  settings.format = options.format.value_or(FormatOfDocumentPath(options.document));
  settings.deviceText = options.deviceText;
  settings.startPage = static_cast<std::int16_t>(options.startPage);
  settings.endPage = static_cast<std::int16_t>(options.endPage);
  settings.copies = static_cast<std::int16_t>(options.copies);
  settings.leftMargin = static_cast<std::int16_t>(options.leftMargin);
  settings.pen = options.pen;
  settings.indentCheck = options.indentAnswer.empty() ? Answer::No : Answer::Yes;

  ScreenModel screen(DisplayProfile::Vga480);
  ScriptedKeys keys;
  // Right then Enter picks the second word of the indent question, Enter alone the first.
  if (options.indentAnswer == "end")
    keys.repeatWhenEmpty = {keys::kRight, keys::kEnter};
  else
    keys.repeatWhenEmpty = {keys::kEnter};
  Console console{screen, keys, DisplayProfile::Vga480};

  ErrorTrap trap = [](const ErrorReport& report) { throw JobAbandoned{report}; };
  PosixFileSystem files;
  ConverterOutput output(options.output);
  // With --send the device text is opened as the dialogue opens it; the converter's screen is
  // its standard output, and a file name is a path of this machine as it stands.
  HostDevices devices(
      [](const std::string& name, std::string& hostPath) {
        hostPath = name;
        return 0;
      },
      [] { return std::make_unique<FdSink>(STDOUT_FILENO); });
  ProgressLine progress;
  PrintPlatform platform{files, options.send ? static_cast<Devices&>(devices) : output, console,
                         trap, {}, {}};
  platform.screenDeviceIsConsole = false;

  std::unique_ptr<SvgPages> pictures;
  if (!options.svgDirectory.empty()) {
    pictures = std::make_unique<SvgPages>(options.svgDirectory, OpenOutputFile);
    platform.dotObserver = [&](float x, float y) { pictures->Dot(x, y); };
  }
  // Only the first copy is drawn: the other copies are the same pages again.
  platform.pageObserver = [&](int copy, int page, bool printIt) {
    progress.Show(copy, page);
    if (!pictures) return;
    if (copy == 1 && printIt)
      pictures->BeginPage(page);
    else
      pictures->EndPage();
  };

  JobChannels channels;
  try {
    {
      Opened<ReadableFile> opened = files.OpenForReading(settings.DocumentPath());
      if (opened.error != 0) trap(ErrorReport{opened.error, false});
      DocumentChannel document(*opened.channel, trap);
      if (!HeaderIsValid(document, settings.format)) return 1;
    }
    if (pictures) {
      int error = MakeDirectoryIfMissing(options.svgDirectory);
      if (error != 0) {
        WriteToStandardError("tenjiplot-convert: cannot make the folder " + options.svgDirectory +
                             " for the page pictures: " + ErrorText(error) + "\n");
        return 1;
      }
    }
    RunPrintJob(settings, platform, channels);
    if (pictures) pictures->EndPage();
    CloseChannels(channels);
  } catch (const JobAbandoned& abandoned) {
    CloseChannels(channels);
    progress.Clear();
    // The picture of the page that failed shows the dots sent before the failure.
    if (pictures) {
      try {
        pictures->EndPage();
      } catch (const SvgWriteFailed& failure) {
        ReportSvgFailure(failure);
      }
    }
    ReportError(abandoned.report.number);
    return 1;
  } catch (const SvgWriteFailed& failure) {
    CloseChannels(channels);
    progress.Clear();
    ReportSvgFailure(failure);
    return 1;
  }
  return 0;
}

}  // namespace tenji
