#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/io_interfaces.hh"
#include "platform/base/program_error.hh"

namespace tenji {

// A page picture could not be written: the converter says so and fails.
struct SvgWriteFailed : ProgramError {
  SvgWriteFailed(std::string failedPath, int failedError)
      : ProgramError("cannot write the page picture " + failedPath),
        path(std::move(failedPath)),
        error(failedError) {}
  std::string path;
  int error = 0;
};

// Draws embossed pages as SVG pictures, DIR/page-NNN.svg: the sheet (page units 0 to 479
// across, 0 to 725 down) and one circle for every dot at its position after the margin
// squeeze. The dots are streamed into the open file as they come, so a page of any size takes
// bounded memory. Failures throw SvgWriteFailed.
class SvgPages {
 public:
  using FileOpener = std::function<Opened<ByteSink>(const std::string& path)>;
  SvgPages(std::string directory, FileOpener open);
  ~SvgPages();
  SvgPages(const SvgPages&) = delete;
  SvgPages& operator=(const SvgPages&) = delete;

  // Ends the open picture, if any, and starts the picture of `page`.
  void BeginPage(int page);
  // Ignored while no picture is open.
  void Dot(float x, float y);
  // Completes the open picture, if any.
  void EndPage();

  static std::string FileName(int page);

 private:
  void Send(bool all);

  std::string directory_;
  FileOpener open_;
  std::unique_ptr<ByteSink> file_;
  std::string path_;
  std::string pending_;
};

}  // namespace tenji
