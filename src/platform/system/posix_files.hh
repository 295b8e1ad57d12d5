#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/io_interfaces.hh"

namespace tenji {

// What opening a document does with something that is not a regular file: a pipe, a FIFO, a
// device or a socket. Opening never waits for a writer either way.
enum class OtherDocuments {
  // Refused with "bad file mode" (54): the operator picked it by mistake.
  Refuse,
  // Read to its end once into a private temporary file, which then serves every later open of
  // the same path; "-" names standard input. For programs fed by a pipe or a print spool.
  Spool,
};

// Documents as plain files of this machine, opened by their path as given.
class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(OtherDocuments others = OtherDocuments::Refuse) : others_(others) {}
  ~PosixFileSystem() override;
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;

  Opened<ReadableFile> OpenForReading(const std::string& path) override;

 private:
  Opened<ReadableFile> Spooled(const std::string& path, int from);

  OtherDocuments others_;
  std::map<std::string, int> spooled_;  // path -> descriptor of its private copy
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

// Creates or truncates a file for the plotter stream. A folder missing on the way is "path not
// found" (76), not "file not found", which would read as a missing document.
Opened<ByteSink> OpenOutputFile(const std::string& path);

// True when both paths name one existing file (also through links), so that writing one would
// destroy the other before it is read.
bool NameTheSameFile(const std::string& first, const std::string& second);

}  // namespace tenji
