#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "job/print_job.hh"
#include "platform/error_trap.hh"
#include "platform/io_interfaces.hh"
#include "platform/screen_model.hh"
#include "platform/scripted_keys.hh"

namespace tenji::testing {

// A document held in memory. `failures` are error numbers returned by the next reads, one each.
class MemoryFile : public ReadableFile {
 public:
  explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
  ReadOutcome ReadAt(std::uint64_t offset, char* into, std::size_t size) override;
  LengthOutcome Length() override { return {bytes_.size(), 0}; }
  std::deque<int> failures;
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
  std::deque<int> readFailures;  // handed to the next file opened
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

// Every device text opens the same captured sink.
class MemoryDevices : public Devices {
 public:
  Opened<ByteSink> OpenDevice(const std::string& deviceText) override;
  std::string received() const { return sink_ ? sink_->received : std::string(); }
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
  PrintPlatform Platform() { return PrintPlatform{files, devices, console, trap, {}, {}}; }
};

// Document builders.
std::string BaseDocument(std::string_view text);  // 514-byte header with the "3222" mark
std::string BesDocument(const std::vector<std::string>& pageCodes);  // pages with length fields
std::string Utf8(std::string_view sjis);  // Shift-JIS screen text, readable in test failures

}  // namespace tenji::testing
