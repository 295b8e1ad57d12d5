#pragma once

#include <string>

#include "platform/base/io_interfaces.hh"

namespace tenji {

// Documents as plain files of this machine, opened by their path as given.
class PosixFileSystem : public FileSystem {
 public:
  Opened<ReadableFile> OpenForReading(const std::string& path) override;
};

// A sink over an open descriptor. It does not close descriptors it did not open.
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd, bool owned = false) : fd_(fd), owned_(owned) {}
  ~FdSink() override;
  FdSink(const FdSink&) = delete;
  FdSink& operator=(const FdSink&) = delete;
  WriteOutcome Write(std::string_view bytes) override;

 private:
  int fd_;
  bool owned_;
};

// Creates or truncates a file for the plotter stream.
Opened<ByteSink> OpenOutputFile(const std::string& path);

// True when both paths name one existing file (also through links), so that writing one would
// destroy the other before it is read.
bool NameTheSameFile(const std::string& first, const std::string& second);

}  // namespace tenji
