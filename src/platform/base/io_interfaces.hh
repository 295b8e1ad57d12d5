#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tenji {

// Outcomes carry an error number of the message table; 0 means success.
struct ReadOutcome {
  std::size_t count = 0;  // 0 with no error: end of the file
  int error = 0;
};
struct LengthOutcome {
  std::uint64_t length = 0;
  int error = 0;
};
struct WriteOutcome {
  std::size_t accepted = 0;  // bytes the device took, also when it then failed
  int error = 0;
};

// A document opened for reading raw bytes at any offset.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  virtual ReadOutcome ReadAt(std::uint64_t offset, char* into, std::size_t size) = 0;
  virtual LengthOutcome Length() = 0;
};

// Where the plotter stream goes: a device, a file, standard output or the screen.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual WriteOutcome Write(std::string_view bytes) = 0;
};

template <class T>
struct Opened {
  std::unique_ptr<T> channel;
  int error = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // path is the document path as the program forms it (drive + directory + file name).
  virtual Opened<ReadableFile> OpenForReading(const std::string& path) = 0;
};

class Devices {
 public:
  virtual ~Devices() = default;
  // deviceText is the name under which the operator chose the output ("LPT1:", "COM1:9600,N,8,1",
  // "SCRN:", or any typed name).
  virtual Opened<ByteSink> OpenDevice(const std::string& deviceText) = 0;
};

}  // namespace tenji
