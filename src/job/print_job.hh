#pragma once

#include <functional>
#include <memory>

#include "formats/document_channel.hh"
#include "job/job_preview.hh"
#include "job/job_questions.hh"
#include "job/job_settings.hh"
#include "job/plotter_channel.hh"
#include "platform/base/error_trap.hh"
#include "platform/base/io_interfaces.hh"

namespace tenji {

// The platform a job runs on.
struct PrintPlatform {
  FileSystem& files;
  Devices& devices;
  JobQuestions& questions;
  const ErrorTrap& trap;
  // Null when nobody watches the job.
  JobPreview* preview = nullptr;
  std::function<void(float x, float y)> dotObserver;
  // Told when a page begins, before anything of it is read.
  std::function<void(int copy, int page, bool printIt)> pageObserver;
  // "SCRN:" opens the console, which shows the plotter text as it comes. The converter only
  // borrows that device's line layout and writes to a file, which wants whole buffers.
  bool screenDeviceIsConsole = true;
};

// The document and the output device of a job. They stay open after the job until the caller
// closes them, also when the job was abandoned.
struct JobChannels {
  std::unique_ptr<ReadableFile> documentFile;
  std::unique_ptr<DocumentChannel> document;
  std::unique_ptr<ByteSink> device;
  std::unique_ptr<PlotterChannel> plotter;
};

// Runs the whole job: copies, pages, status lines and preview sheet of every page, the plotter
// initialisation before the start page and the page advance after every embossed page.
void RunPrintJob(const JobSettings& settings, PrintPlatform& platform, JobChannels& channels);

// Sends what is still buffered for the device and closes both channels. After a job that a
// failure ended, a printer port gets only the rest of a command it took in part.
void CloseChannels(JobChannels& channels);

}  // namespace tenji
