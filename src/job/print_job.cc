#include "job/print_job.hh"

#include "formats/document_pages.hh"
#include "job/job_context.hh"
#include "job/job_page_sink.hh"
#include "platform/base/int16.hh"

namespace tenji {
namespace {

std::unique_ptr<ReadableFile> OpenDocument(PrintPlatform& platform, const std::string& path) {
  Opened<ReadableFile> opened;
  RetryUntilDone(platform.trap, [&] {
    opened = platform.files.OpenForReading(path);
    return opened.error;
  });
  return std::move(opened.channel);
}

}  // namespace

void RunPrintJob(const JobSettings& settings, PrintPlatform& platform, JobChannels& channels) {
  const std::string path = settings.DocumentPath();
  // The document is opened twice on purpose. The first open is the check: a missing or
  // unreadable document is reported (and retried) on its own, before the device is opened, and
  // is closed again at once. The second is the channel the pages are read from; it is a fresh
  // open, so a document the operator put back in place during a Retry is read from its start.
  OpenDocument(platform, path).reset();
  channels.documentFile = OpenDocument(platform, path);
  channels.document = std::make_unique<DocumentChannel>(*channels.documentFile, platform.trap);

  Opened<ByteSink> device;
  RetryUntilDone(platform.trap, [&] {
    device = platform.devices.OpenDevice(settings.device);
    return device.error;
  });
  channels.device = std::move(device.channel);
  channels.plotter =
      std::make_unique<PlotterChannel>(*channels.device, settings.layout, platform.trap);
  const bool toScreen = settings.device.kind == DeviceKind::Screen;
  // The screen shows the plotter text as it comes, between the preview's own screen writes.
  if (toScreen && platform.screenDeviceIsConsole) channels.plotter->SetUnbuffered();
  if (JobPreview* preview = platform.preview)
    channels.plotter->SetWaitingObserver(
        [preview](std::chrono::milliseconds waited) { preview->DeviceWaits(waited); });

  JobContext job{settings,          platform.questions, platform.preview, *channels.document,
                 *channels.plotter, platform.trap,      platform.dotObserver};
  JobPageReading pages(job);
  const std::uint32_t firstPage = FirstPagePosition(settings.format);

  const int copies = settings.copies;
  for (int copy = 1; copy <= copies; ++copy) {
    std::uint32_t position = firstPage;
    std::int16_t page = 1;
    for (;;) {
      bool printIt = page >= settings.startPage;
      if (platform.pageObserver) platform.pageObserver(copy, page, printIt);
      if (platform.preview) platform.preview->PageBegins(settings, copy, page, printIt);
      if (page == settings.startPage) {
        job.plotter.Write(";IN;");
        job.plotter.Write(PenCommand(settings.pen));
      }
      const std::uint64_t dotsBefore = job.plotter.CommandsWritten();
      PageResult result = ReadPageOf(settings.format, pages.Reading(), position, printIt);
      position = result.nextPosition;
      // A page aborted before its first dot has no sheet of its own to eject: the page before
      // has been advanced already, and a second advance would waste a blank sheet.
      const bool blankAbort = result.aborted && job.plotter.CommandsWritten() == dotsBefore;
      if (printIt && !blankAbort) {
        // An aborted page ends after what the device has already been handed, not after the
        // minute a slow embosser would still need for the rest of it.
        if (result.aborted) job.plotter.DropUnsent();
        job.plotter.Write("AF;");
        job.plotter.WriteLineEnd();
        job.plotter.Flush();
      }
      if (result.aborted) return;
      if (position >= job.document.Length()) break;
      page = Add16(platform.trap, page, 1);
      if (settings.endPage > 0 && page > settings.endPage) break;
    }
  }
}

void CloseChannels(JobChannels& channels) {
  if (channels.plotter) {
    try {
      channels.plotter->Settle();
    } catch (...) {
      // The job was abandoned and the device still fails: what it took stays written.
    }
  }
  channels.plotter.reset();
  channels.device.reset();
  channels.document.reset();
  channels.documentFile.reset();
}

}  // namespace tenji
