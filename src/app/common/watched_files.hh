#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/base/io_interfaces.hh"

namespace tenji {

// Passes opens and reads of the document on to the file system and notes in `failed` when one
// of them failed, so that the message of the error can name the document.
class WatchedFiles : public FileSystem {
 public:
  WatchedFiles(FileSystem& files, bool& failed) : files_(files), failed_(failed) {}
  Opened<ReadableFile> OpenForReading(const std::string& path) override {
    Opened<ReadableFile> opened = files_.OpenForReading(path);
    if (opened.error != 0) {
      failed_ = true;
      return opened;
    }
    return {std::make_unique<WatchedFile>(std::move(opened.channel), failed_), 0};
  }

 private:
  class WatchedFile : public ReadableFile {
   public:
    WatchedFile(std::unique_ptr<ReadableFile> file, bool& failed)
        : file_(std::move(file)), failed_(failed) {}
    ReadOutcome ReadAt(std::uint64_t offset, char* into, std::size_t size) override {
      ReadOutcome outcome = file_->ReadAt(offset, into, size);
      if (outcome.error != 0) failed_ = true;
      return outcome;
    }
    LengthOutcome Length() override {
      LengthOutcome outcome = file_->Length();
      if (outcome.error != 0) failed_ = true;
      return outcome;
    }

   private:
    std::unique_ptr<ReadableFile> file_;
    bool& failed_;
  };

  FileSystem& files_;
  bool& failed_;
};

}  // namespace tenji
