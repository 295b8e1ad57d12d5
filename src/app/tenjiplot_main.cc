// A demonstration of the console until the operator dialogue exists: it embosses documents to
// the screen ("SCRN:") with the status lines and the dot preview, and a key pressed during a
// job offers "中止=".

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/convert_options.hh"
#include "app/display_profile_choice.hh"
#include "app/error_messages.hh"
#include "formats/base_reader.hh"
#include "formats/bes_reader.hh"
#include "job/print_job.hh"
#include "platform/system/date_text.hh"
#include "platform/system/posix_files.hh"
#include "platform/screen/screen_model.hh"
#include "platform/screen/screen_sink.hh"
#include "platform/base/shift_jis.hh"
#include "platform/terminal/terminal_console.hh"

namespace tenji {
namespace {

constexpr const char* kUsage =
    "Usage: tenjiplot [OPTION]... [DOCUMENT]...\n"
    "Embosses the documents (BES or BASE) to the screen with the dot preview, one after\n"
    "another; without documents, those in ./samples. A key pressed during a job offers to\n"
    "abort it.\n"
    "\n"
    "  --device TEXT     output device: SCRN: (the default) or a file name\n"
    "  --copies N        copies of each document (1 to 32767)\n"
    "  --page-delay MS   pause before each page, so the preview can be watched\n"
    "  --key-test        show the code of every key pressed; q ends\n"
    "  --date-text       print the date text and the display profile it selects\n"
    "  --help            show this help\n";

struct DemoOptions {
  std::vector<std::string> documents;
  std::string deviceText = "SCRN:";
  int copies = 1;
  int pageDelayMilliseconds = 0;
  bool keyTest = false;
  bool dateText = false;
  bool help = false;
  std::string error;
};

bool ParseNumber(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 6 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

DemoOptions ParseOptions(int argc, char** argv) {
  DemoOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        options.error = argument + " needs a value";
        return {};
      }
      return argv[++i];
    };
    if (argument == "--device") {
      options.deviceText = next();
      if (options.deviceText.empty() && options.error.empty()) options.error = "empty device";
    } else if (argument == "--copies") {
      if (!ParseNumber(next(), 1, 32767, options.copies) && options.error.empty())
        options.error = "--copies takes a number from 1 to 32767";
    } else if (argument == "--page-delay") {
      if (!ParseNumber(next(), 0, 60000, options.pageDelayMilliseconds) && options.error.empty())
        options.error = "--page-delay takes milliseconds from 0 to 60000";
    } else if (argument == "--key-test") {
      options.keyTest = true;
    } else if (argument == "--date-text") {
      options.dateText = true;
    } else if (argument == "--help") {
      options.help = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      options.error = "unknown option " + argument;
    } else {
      options.documents.push_back(argument);
    }
    if (!options.error.empty()) break;
  }
  return options;
}

std::vector<std::string> SampleDocuments() {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("samples", error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string name = entry.path().string();
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tail == ".BES" || tail == ".BSE") found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// SCRN: shows the plotter text on the screen; any other device text names a file.
class DemoDevices : public Devices {
 public:
  explicit DemoDevices(ScreenModel& screen) : screen_(screen) {}
  Opened<ByteSink> OpenDevice(const std::string& deviceText) override {
    if (IsScreenDevice(deviceText)) return {std::make_unique<ScreenSink>(screen_), 0};
    return OpenOutputFile(deviceText);
  }

 private:
  ScreenModel& screen_;
};

// A line on the bottom row in normal colours.
void WriteBottomLine(ScreenModel& screen, const std::string& sjis) {
  screen.SetColours(7, 0);
  screen.MoveCursor(screen.Rows(), 1);
  screen.WriteBlanks(ScreenModel::kColumns - 1);
  screen.MoveCursor(screen.Rows(), 1);
  screen.Write(sjis.substr(0, ScreenModel::kColumns - 1));
}

bool HeaderIsValid(FileSystem& files, const ErrorTrap& trap, const JobSettings& settings) {
  Opened<ReadableFile> opened = files.OpenForReading(settings.DocumentPath());
  if (opened.error != 0) trap(ErrorReport{opened.error, false});
  DocumentChannel document(*opened.channel, trap);
  return settings.format == DocumentFormat::Bes ? CheckBesHeader(document).valid
                                                : CheckBaseHeader(document).valid;
}

std::string ErrorLine(int number) {
  std::optional<std::string> message = ErrorMessage(number);
  return ToShiftJis("エラー ") + std::to_string(number) + ": " +
         (message ? *message : std::string("?"));
}

void EmbossDocuments(const DemoOptions& options, const std::vector<std::string>& documents,
                     DisplayProfile profile) {
  ScreenModel screen(profile);
  TerminalConsole terminal;
  Console console{screen, terminal, profile};
  PosixFileSystem files;
  DemoDevices devices(screen);
  ErrorTrap trap = [](const ErrorReport& report) { throw JobAbandoned{report}; };
  PrintPlatform platform{files, devices, console, trap, {}, {}};
  if (options.pageDelayMilliseconds > 0) {
    platform.pageObserver = [&](int, int, bool) {
      terminal.Show(screen);
      std::this_thread::sleep_for(std::chrono::milliseconds(options.pageDelayMilliseconds));
    };
  }
  static const std::string kNext = ToShiftJis("何かキーを押すと次の文書へ進みます。(any key: next)");
  static const std::string kEnd = ToShiftJis("終わりです。何かキーを押してください。(any key: end)");
  static const std::string kUnsupported = ToShiftJis("未対応の書式です: ");

  for (std::size_t i = 0; i < documents.size(); ++i) {
    JobSettings settings;
    settings.fileName = documents[i];
    settings.format = FormatOfDocumentPath(documents[i]);
    settings.deviceText = options.deviceText;
    settings.copies = static_cast<std::int16_t>(options.copies);
    JobChannels channels;
    std::string outcome;
    try {
      if (HeaderIsValid(files, trap, settings)) {
        RunPrintJob(settings, platform, channels);
      } else {
        screen.ClearScreen();
        outcome = kUnsupported + documents[i];
      }
    } catch (const JobAbandoned& abandoned) {
      outcome = ErrorLine(abandoned.report.number);
    }
    CloseChannels(channels);
    if (!outcome.empty()) {
      screen.SetColours(7, 0);
      screen.MoveCursor(screen.Rows() - 1, 1);
      screen.Write(outcome.substr(0, ScreenModel::kColumns - 1));
    }
    WriteBottomLine(screen, i + 1 < documents.size() ? kNext : kEnd);
    terminal.WaitKey(screen);
  }
}

// Every key shown by its code: 0+72 for an extended key, else the byte values.
std::string KeyCodeText(const std::string& key) {
  if (key.size() == 2 && key[0] == '\0')
    return "0+" + std::to_string(static_cast<unsigned char>(key[1]));
  std::string text;
  for (char c : key) {
    if (!text.empty()) text += ',';
    text += std::to_string(static_cast<unsigned char>(c));
  }
  return text;
}

void KeyTest(DisplayProfile profile) {
  ScreenModel screen(profile);
  TerminalConsole terminal;
  screen.Write(ToShiftJis("キーの確認: q で終わります (key test: q ends)"), true);
  for (;;) {
    std::string key = terminal.WaitKey(screen);
    if (key == "q") break;
    screen.Write("key " + KeyCodeText(key), true);
  }
}

const char* ProfileName(DisplayProfile profile) {
  return profile == DisplayProfile::Vga480 ? "Vga480" : "Line400";
}

}  // namespace
}  // namespace tenji

int main(int argc, char** argv) {
  using namespace tenji;
  std::setlocale(LC_ALL, "");
  DemoOptions options = ParseOptions(argc, argv);
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!options.error.empty()) {
    std::fprintf(stderr, "tenjiplot: %s\nTry 'tenjiplot --help'.\n", options.error.c_str());
    return 2;
  }
  const std::string dateText = DateText();
  const DisplayProfile profile = DisplayProfileForDateText(dateText);
  if (options.dateText) {
    std::printf("%s %s\n", dateText.c_str(), ProfileName(profile));
    return 0;
  }
  try {
    if (options.keyTest) {
      KeyTest(profile);
      return 0;
    }
    std::vector<std::string> documents =
        options.documents.empty() ? SampleDocuments() : options.documents;
    if (documents.empty()) {
      std::fputs("tenjiplot: no documents given and none in ./samples\n", stderr);
      return 2;
    }
    EmbossDocuments(options, documents, profile);
  } catch (const TerminalUnavailable& unavailable) {
    std::fprintf(stderr, "tenjiplot: %s\n", unavailable.what());
    return 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tenjiplot: %s\n", failure.what());
    return 1;
  }
  return 0;
}
