#pragma once

#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogue/operator_questions.hh"
#include "app/dialogue/screen_preview.hh"
#include "job/job_context.hh"
#include "job/print_job.hh"
#include "platform/base/error_trap.hh"
#include "platform/base/io_interfaces.hh"
#include "platform/screen/screen_model.hh"
#include "platform/screen/scripted_keys.hh"

namespace tenji::testing {

// A document held in memory. `failures` are error numbers returned by the next reads, one each;
// when `sharedFailures` is set, those are taken first (the file system's queue).
class MemoryFile : public ReadableFile {
 public:
  explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
  ReadOutcome ReadAt(std::uint64_t offset, char* into, std::size_t size) override;
  LengthOutcome Length() override { return {bytes_.size(), 0}; }
  std::deque<int> failures;
  std::deque<int>* sharedFailures = nullptr;
  int reads = 0;

 private:
  std::string bytes_;
};

class MemoryFileSystem : public FileSystem {
 public:
  Opened<ReadableFile> OpenForReading(const std::string& path) override;
  std::map<std::string, std::string> files;
  std::deque<int> openFailures;  // error numbers for the next opens
  int opens = 0;
  std::deque<int> readFailures;  // for the next reads of any file it opened
};

// Captures what the device received. A failure entry makes one write accept `accepted` bytes
// and then fail with `error`.
struct SinkFailure {
  std::size_t accepted;
  int error;
};
class MemorySink : public ByteSink {
 public:
  WriteOutcome Write(std::string_view bytes) override;
  std::string received;
  std::deque<SinkFailure> failures;
  int writes = 0;
};

// A printer port in memory: each write takes at most `perWrite` bytes (what the port took
// within one slice), or follows `script` while it lasts: entries of {taken, error}.
class SlowSink : public ByteSink {
 public:
  explicit SlowSink(std::size_t perWrite, std::size_t rate = 960)
      : perWrite_(perWrite), rate_(rate) {}
  WriteOutcome Write(std::string_view bytes) override;
  std::size_t PacedBytesPerSecond() const override { return rate_; }

  std::string received;
  std::deque<SinkFailure> script;
  int writes = 0;
  std::size_t largestOffer = 0;

 private:
  std::size_t perWrite_;
  std::size_t rate_;
};

// Every device text opens the same captured sink.
class MemoryDevices : public Devices {
 public:
  Opened<ByteSink> OpenDevice(const DeviceText& device) override;
  std::string received() const { return sink_ ? sink_->received : std::string(); }
  int writes() const { return sink_ ? sink_->writes : 0; }
  std::vector<std::string> openedTexts;
  std::deque<SinkFailure> failures;
  std::deque<int> openFailures;

 private:
  std::shared_ptr<MemorySink> sink_;
};

// Records every report and answers Retry a fixed number of times, then abandons.
struct RecordingTrap {
  std::vector<ErrorReport> reports;
  int retries = 0;
  ErrorTrap Trap() {
    return [this](const ErrorReport& report) {
      reports.push_back(report);
      if (retries-- > 0) return;
      throw JobAbandoned{report};
    };
  }
};

// A whole job platform in memory.
struct MemoryPlatform {
  explicit MemoryPlatform(DisplayProfile profile = DisplayProfile::Vga480)
      : screen(profile), console{screen, keys, profile} {}
  MemoryFileSystem files;
  MemoryDevices devices;
  ScreenModel screen;
  ScriptedKeys keys;
  Console console;
  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  // The job asks and shows as the dialogue's job does.
  OperatorQuestions questions{console, trap};
  ScreenPreview preview{console};
  PrintPlatform Platform() { return PrintPlatform{files, devices, questions, trap, &preview, {}, {}}; }
};

// A dot as the job's observer saw it, after the margin squeeze. Printed with hex floats, so a
// failure shows the exact bits.
struct Dot {
  float x;
  float y;
  bool operator==(const Dot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Dot& dot);

// One job's context over an in-memory document and device, for driving a reader or the dot
// output directly. `Stream()` flushes and returns what the device received. `answering`, when
// given, answers the console's keys in place of `keys` (to watch or count what is asked).
struct JobRig {
  explicit JobRig(std::string documentBytes, std::string device = "LPT1:",
                  DisplayProfile profile = DisplayProfile::Vga480, KeyInput* answering = nullptr)
      : screen(profile), console{screen, answering ? *answering : keys, profile},
        file(std::move(documentBytes)), document(file, trap),
        plotter(sink, LayoutForDevice(device), trap) {
    settings.SetDevice(device);
  }
  JobContext Job() { return JobContext{settings, questions, &preview, document, plotter, trap, {}}; }
  // A job whose observer keeps every dot in `dots`.
  JobContext WatchedJob() {
    return JobContext{settings, questions, &preview, document, plotter, trap,
                      [this](float x, float y) { dots.push_back(Dot{x, y}); }};
  }
  std::string Stream() {
    plotter.Flush();
    return sink.received;
  }

  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  JobSettings settings;
  ScreenModel screen;
  ScriptedKeys keys;
  Console console;
  OperatorQuestions questions{console, trap};
  ScreenPreview preview{console};
  MemoryFile file;
  DocumentChannel document;
  MemorySink sink;
  PlotterChannel plotter;
  std::vector<Dot> dots;
};

// A stream as the dot output writes it: cells at their positions and line ends, rendered
// through EmbossCell on a channel of its own, to compare what a reader or a job handed on.
struct ExpectedStream {
  explicit ExpectedStream(std::string device = "LPT1:") : rig("", std::move(device)) {}
  ExpectedStream& Cell(int column, int line, std::uint8_t cell);
  ExpectedStream& LineEnd();
  ExpectedStream& Text(std::string_view text);
  std::string Stream() { return rig.Stream(); }
  JobRig rig;
};

// Document builders.
// The stream an undisturbed job sends for these settings and this document, to a device in
// memory that takes everything at once.
std::string UndisturbedStream(const JobSettings& settings, const std::string& document);
std::string BaseDocument(std::string_view text);  // 514-byte header with the "3222" mark
std::string BesDocument(const std::vector<std::string>& pageCodes);  // pages with length fields
std::string Utf8(std::string_view sjis);  // Shift-JIS screen text, readable in test failures

}  // namespace tenji::testing
