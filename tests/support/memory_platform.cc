#include "support/memory_platform.hh"

#include <algorithm>
#include <cstdio>

#include "job/emboss.hh"
#include "platform/base/shift_jis.hh"

namespace tenji::testing {

ReadOutcome MemoryFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) {
  ++reads;
  if (sharedFailures && !sharedFailures->empty()) {
    int error = sharedFailures->front();
    sharedFailures->pop_front();
    return {0, error};
  }
  if (!failures.empty()) {
    int error = failures.front();
    failures.pop_front();
    return {0, error};
  }
  if (offset >= bytes_.size()) return {0, 0};
  std::size_t count = std::min<std::size_t>(size, bytes_.size() - offset);
  std::copy_n(bytes_.data() + offset, count, into);
  return {count, 0};
}

Opened<ReadableFile> MemoryFileSystem::OpenForReading(const std::string& path) {
  ++opens;
  if (!openFailures.empty()) {
    int error = openFailures.front();
    openFailures.pop_front();
    return {nullptr, error};
  }
  auto found = files.find(path);
  if (found == files.end()) return {nullptr, 53};
  auto file = std::make_unique<MemoryFile>(found->second);
  file->sharedFailures = &readFailures;
  return {std::move(file), 0};
}

WriteOutcome MemorySink::Write(std::string_view bytes) {
  ++writes;
  if (!failures.empty()) {
    SinkFailure failure = failures.front();
    failures.pop_front();
    std::size_t accepted = std::min(failure.accepted, bytes.size());
    received.append(bytes.substr(0, accepted));
    return {accepted, failure.error};
  }
  received.append(bytes);
  return {bytes.size(), 0};
}

WriteOutcome SlowSink::Write(std::string_view bytes) {
  ++writes;
  largestOffer = std::max(largestOffer, bytes.size());
  std::size_t taken = std::min(perWrite_, bytes.size());
  int error = 0;
  if (!script.empty()) {
    taken = std::min(script.front().accepted, bytes.size());
    error = script.front().error;
    script.pop_front();
  }
  received.append(bytes.substr(0, taken));
  return {taken, error};
}

namespace {
// Forwards to a sink the devices object keeps, so tests can read it after the job closed.
class SharedSink : public ByteSink {
 public:
  explicit SharedSink(std::shared_ptr<MemorySink> sink) : sink_(std::move(sink)) {}
  WriteOutcome Write(std::string_view bytes) override { return sink_->Write(bytes); }

 private:
  std::shared_ptr<MemorySink> sink_;
};
}  // namespace

Opened<ByteSink> MemoryDevices::OpenDevice(const DeviceText& device) {
  openedTexts.push_back(device.text);
  if (!openFailures.empty()) {
    int error = openFailures.front();
    openFailures.pop_front();
    return {nullptr, error};
  }
  auto sink = std::make_shared<MemorySink>();
  sink->failures = failures;
  failures.clear();
  sink_ = sink;
  return {std::make_unique<SharedSink>(sink), 0};
}

std::ostream& operator<<(std::ostream& out, const Dot& dot) {
  char text[80];
  std::snprintf(text, sizeof text, "(%a, %a) = (%.6f, %.6f)", static_cast<double>(dot.x),
                static_cast<double>(dot.y), static_cast<double>(dot.x),
                static_cast<double>(dot.y));
  return out << text;
}

ExpectedStream& ExpectedStream::Cell(int column, int line, std::uint8_t cell) {
  JobContext job = rig.Job();
  EmbossCell(job, static_cast<std::int16_t>(column), static_cast<std::int16_t>(line), cell);
  return *this;
}

ExpectedStream& ExpectedStream::LineEnd() {
  rig.plotter.WriteLineEnd();
  return *this;
}

ExpectedStream& ExpectedStream::Text(std::string_view text) {
  rig.plotter.Write(text);
  return *this;
}

std::string UndisturbedStream(const JobSettings& settings, const std::string& document) {
  MemoryPlatform rig;
  rig.files.files[settings.DocumentPath()] = document;
  PrintPlatform platform = rig.Platform();
  JobChannels channels;
  RunPrintJob(settings, platform, channels);
  CloseChannels(channels);
  return rig.devices.received();
}

std::string BaseDocument(std::string_view text) {
  std::string bytes(514, ' ');
  bytes.replace(508, 4, "3222");
  bytes.append(text);
  return bytes;
}

std::string BesDocument(const std::vector<std::string>& pageCodes) {
  std::string bytes(1025, '\0');
  bytes.replace(0, 8, "%BET400%");
  bytes.replace(21, 5, "53322");
  for (const std::string& codes : pageCodes) {
    std::size_t length = codes.size() + 2;
    bytes += static_cast<char>(length & 0xFF);
    bytes += static_cast<char>((length >> 8) & 0xFF);
    bytes += codes;
  }
  return bytes;
}

std::string Utf8(std::string_view sjis) { return ShiftJisToUtf8(sjis); }

}  // namespace tenji::testing
