#include "app/printer/printer_job.hh"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/common/convert_job.hh"
#include "app/common/error_messages_english.hh"
#include "app/common/sniffed_format.hh"
#include "app/common/text_output.hh"
#include "app/common/watched_sink.hh"
#include "app/printer/document_types.hh"
#include "app/printer/job_attribute_types.hh"
#include "app/printer/port_devices.hh"
#include "app/printer/printer_job_request.hh"
#include "app/printer/printer_system.hh"
#include "platform/base/error_numbers.hh"
#include "platform/system/posix_files.hh"

namespace tenji {
namespace {

// The Japanese message with its number, then the English one: what the job and the printer's
// page show of a numbered error.
std::string NumberedErrorText(int number, const std::string& english) {
  return ErrorTextUtf8(number) + " / " + english + " (" + std::to_string(number) + ")";
}

// The printer's status page shows why its last job stopped at the device, as a link to its
// jobs, until the next job starts.
std::mutex problemMutex;
std::map<int, std::string>& Problems() {
  static auto* problems = new std::map<int, std::string>;
  return *problems;
}

void ShowPrinterProblem(pappl_printer_t* printer, const std::string& text) {
  std::lock_guard<std::mutex> lock(problemMutex);
  std::string& shown = Problems()[papplPrinterGetID(printer)];
  if (!shown.empty()) papplPrinterRemoveLink(printer, shown.c_str());
  char jobs[256];
  papplPrinterGetPath(printer, "jobs", jobs, sizeof(jobs));
  papplPrinterAddLink(printer, text.c_str(), jobs, PAPPL_LOPTIONS_STATUS);
  shown = text;
  papplPrinterSetReasons(printer, PAPPL_PREASON_OTHER, PAPPL_PREASON_NONE);
}

void ClearPrinterProblem(pappl_printer_t* printer) {
  std::lock_guard<std::mutex> lock(problemMutex);
  auto shown = Problems().find(papplPrinterGetID(printer));
  if (shown != Problems().end()) {
    papplPrinterRemoveLink(printer, shown->second.c_str());
    Problems().erase(shown);
  }
  papplPrinterSetReasons(printer, PAPPL_PREASON_NONE, PAPPL_PREASON_OTHER);
}

// A cancel only raises the job's flag; the job's abort poll reads this copy of it.
class CancelWatch {
 public:
  explicit CancelWatch(pappl_job_t* job) : job_(job), thread_([this] { Watch(); }) {}
  ~CancelWatch() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  CancelWatch(const CancelWatch&) = delete;
  CancelWatch& operator=(const CancelWatch&) = delete;
  const volatile std::sig_atomic_t* Flag() const { return &cancelled_; }
  // Also looked at before each write, so that a job writing fast stops at its next poll.
  void Check() {
    if (cancelled_ == 0 && papplJobIsCanceled(job_)) cancelled_ = 1;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      if (papplJobIsCanceled(job_)) {
        cancelled_ = 1;
        return;
      }
      wake_.wait_for(lock, std::chrono::milliseconds(100));
    }
  }

  pappl_job_t* job_;
  volatile std::sig_atomic_t cancelled_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

// Writes through PAPPL's device; each write is handed on at once, so that a page counts as
// embossed only when the device has taken its page advance.
class PapplDeviceSink : public ByteSink {
 public:
  explicit PapplDeviceSink(pappl_device_t* device) : device_(device) {}
  WriteOutcome Write(std::string_view bytes) override {
    if (papplDeviceWrite(device_, bytes.data(), bytes.size()) < 0) return {0, kErrorDeviceFault};
    papplDeviceFlush(device_);
    return {bytes.size(), 0};
  }

 private:
  pappl_device_t* device_;
};

// A port of the printer's own schemes is written at its pace, as the dialogue writes it.
class BorrowedSink : public ByteSink {
 public:
  explicit BorrowedSink(ByteSink& sink) : sink_(sink) {}
  WriteOutcome Write(std::string_view bytes) override { return sink_.Write(bytes); }
  std::size_t PacedBytesPerSecond() const override { return sink_.PacedBytesPerSecond(); }

 private:
  ByteSink& sink_;
};

class CancelCheckingSink : public ByteSink {
 public:
  CancelCheckingSink(std::unique_ptr<ByteSink> sink, CancelWatch& cancel)
      : sink_(std::move(sink)), cancel_(cancel) {}
  WriteOutcome Write(std::string_view bytes) override {
    cancel_.Check();
    return sink_->Write(bytes);
  }
  std::size_t PacedBytesPerSecond() const override { return sink_->PacedBytesPerSecond(); }

 private:
  std::unique_ptr<ByteSink> sink_;
  CancelWatch& cancel_;
};

class PrinterDevice : public Devices {
 public:
  PrinterDevice(pappl_device_t* device, const char* deviceUri, CancelWatch& cancel)
      : device_(device), port_(PortSinkOf(device, deviceUri)), cancel_(cancel) {}
  Opened<ByteSink> OpenDevice(const std::string&) override {
    std::unique_ptr<ByteSink> sink;
    if (port_)
      sink = std::make_unique<BorrowedSink>(*port_);
    else
      sink = std::make_unique<PapplDeviceSink>(device_);
    return {std::make_unique<WatchedSink>(std::make_unique<CancelCheckingSink>(std::move(sink), cancel_),
                                          failed),
            0};
  }
  bool failed = false;

 private:
  pappl_device_t* device_;
  ByteSink* port_;
  CancelWatch& cancel_;
};

class JobReport : public ConversionReport {
 public:
  JobReport(pappl_job_t* job, const PrinterDevice& device) : job_(job), device_(device) {}
  void PageBegins(int copy, int page) override {
    papplJobSetMessage(job_, "copy %d, page %d", copy, page);
  }
  void PageEmbossed(int, int) override { papplJobSetImpressionsCompleted(job_, 1); }
  void NothingToEmboss(int startPage, int lastPage) override {
    Tell("nothing to emboss from page " + std::to_string(startPage) + ": the document ends at page " +
         std::to_string(lastPage));
  }
  void UnsupportedFormat(const std::string& marksRead, const std::string& expected) override {
    Tell("未対応の書式です。X(" + ShowBytesForLog(marksRead) + ") O(" + expected +
         ") / unsupported format: read " + ShowBytesForLog(marksRead) + ", expected " + expected);
    papplJobSetReasons(job_, PAPPL_JREASON_DOCUMENT_FORMAT_ERROR, PAPPL_JREASON_NONE);
  }
  void JobError(int number) override {
    const std::string english = EnglishErrorMessage(number);
    if (device_.failed) {
      const std::string text = NumberedErrorText(number, "cannot write to the embosser: " + english);
      Tell(text);
      ShowPrinterProblem(papplJobGetPrinter(job_), text);
    } else {
      Tell(NumberedErrorText(number, english));
    }
  }
  void Failure(const std::string& text) override { Tell(text); }
  void Warning(const std::string& text) override {
    papplLogJob(job_, PAPPL_LOGLEVEL_WARN, "%s", text.c_str());
  }

  bool told = false;

 private:
  void Tell(const std::string& text) {
    told = true;
    papplJobSetMessage(job_, "%s", text.c_str());
    papplLogJob(job_, PAPPL_LOGLEVEL_ERROR, "%s", text.c_str());
  }

  pappl_job_t* job_;
  const PrinterDevice& device_;
};

// The page ranges of the job, all of them (PAPPL's own options keep only the first).
std::vector<PageRange> JobRanges(pappl_job_t* job) {
  std::vector<PageRange> ranges;
  ipp_attribute_t* attr = papplJobGetAttribute(job, "page-ranges");
  if (attr == nullptr || ippGetValueTag(attr) != IPP_TAG_RANGE) return ranges;
  for (int i = 0; i < ippGetCount(attr); ++i) {
    int last = 0;
    int first = ippGetRange(attr, i, &last);
    // An open end arrives as the largest integer; any other end is the job's own number, which
    // the job's check refuses when it is past the last page a document may have.
    ranges.push_back({first, last == std::numeric_limits<int>::max() ? 0 : last});
  }
  return ranges;
}

std::optional<std::string> DefaultOf(ipp_t* defaults, std::string_view name) {
  if (defaults == nullptr) return std::nullopt;
  const std::string defaultName = std::string(name) + "-default";
  ipp_attribute_t* attr = ippFindAttribute(defaults, defaultName.c_str(), IPP_TAG_ZERO);
  if (attr == nullptr) return std::nullopt;
  char value[256];
  ippAttributeString(attr, value, sizeof(value));
  return std::string(value);
}

struct RememberedJob {
  std::map<std::string, std::string> values;
  PageRange range;
};
std::mutex rememberedMutex;
std::map<std::string, RememberedJob>& Remembered() {
  static auto* remembered = new std::map<std::string, RememberedJob>;
  return *remembered;
}

std::optional<RememberedJob> TakeRemembered(const std::string& filename) {
  std::lock_guard<std::mutex> lock(rememberedMutex);
  auto found = Remembered().find(filename);
  if (found == Remembered().end()) return std::nullopt;
  RememberedJob job = std::move(found->second);
  Remembered().erase(found);
  return job;
}

}  // namespace

void RememberJobValues(const std::string& filename, std::map<std::string, std::string> values,
                       PageRange range) {
  std::lock_guard<std::mutex> lock(rememberedMutex);
  Remembered()[filename] = RememberedJob{std::move(values), range};
}

void ForgetJobValues(const std::string& filename) { TakeRemembered(filename); }

bool EmbossDocument(pappl_job_t* job, pappl_device_t* device, void* data) {
  TranslatorSource* translator = data ? static_cast<PrinterSetup*>(data)->translator : nullptr;
  pappl_printer_t* printer = papplJobGetPrinter(job);
  const char* deviceUri = papplPrinterGetDeviceURI(printer);
  std::optional<DocumentFormat> format = FormatOfMimeType(papplJobGetFormat(job));
  if (!format) {
    papplJobSetMessage(job, "not a document of the formats the printer takes");
    return false;
  }

  pappl_pr_options_t* options = papplJobCreatePrintOptions(job, 0, false);
  std::optional<RememberedJob> remembered = TakeRemembered(papplJobGetFilename(job));
  // PAPPL gives the job's own vendor values; the printer's defaults fill the rest.
  ipp_t* defaults = papplPrinterGetDriverAttributes(printer);
  auto attribute = [&](std::string_view name) -> std::optional<std::string> {
    if (remembered) {
      auto value = remembered->values.find(std::string(name));
      if (value != remembered->values.end()) return value->second;
    }
    for (int i = 0; i < options->num_vendor; ++i)
      if (name == options->vendor[i].name) return std::string(options->vendor[i].value);
    return DefaultOf(defaults, name);
  };
  std::vector<PageRange> ranges = remembered ? std::vector<PageRange>{remembered->range} : JobRanges(job);
  ResolvedPrinterJob resolved =
      ResolvePrinterJob(options->copies, std::move(ranges), attribute, deviceUri ? deviceUri : "");
  if (std::string wrong = WrongAttributeType(job); !wrong.empty()) resolved.error = wrong;
  papplJobDeletePrintOptions(options);
  ippDelete(defaults);
  if (!resolved.error.empty()) {
    papplJobSetMessage(job, "%s", resolved.error.c_str());
    papplLogJob(job, PAPPL_LOGLEVEL_ERROR, "%s", resolved.error.c_str());
    return false;
  }

  PosixFileSystem files(OtherDocuments::Spool);
  CancelWatch cancel(job);
  PrinterDevice output(device, deviceUri, cancel);
  JobReport report(job, output);
  ClearPrinterProblem(printer);
  JobRequest& request = resolved.request;
  request.document = papplJobGetFilename(job);
  // text/plain is Unicode braille or a text to translate, and clients send a BASE document as
  // text too: the bytes tell.
  if (format == DocumentFormat::UnicodeBraille) format = TextOrBraille(files, request.document);
  request.format = format;
  for (const PageRange& range : request.ranges) {
    if (*cancel.Flag() != 0) break;
    // Each range is the converter's job with that range.
    ConversionJob conversion = ConversionJobOf(request, range);
    conversion.cancelled = cancel.Flag();
    conversion.translator = translator;
    if (RunConversionJob(conversion, files, output, report) != 0) return false;
  }
  if (*cancel.Flag() == 0 && !report.told) papplJobSetMessage(job, "embossed");
  return true;
}

bool SendPlotterStream(pappl_job_t* job, pappl_pr_options_t*, pappl_device_t* device) {
  std::FILE* file = std::fopen(papplJobGetFilename(job), "rb");
  if (file == nullptr) {
    papplJobSetMessage(job, "cannot read the spooled stream");
    return false;
  }
  char buffer[65536];
  bool sent = true;
  while (!papplJobIsCanceled(job)) {
    std::size_t count = std::fread(buffer, 1, sizeof(buffer), file);
    if (count == 0) break;
    if (papplDeviceWrite(device, buffer, count) < 0) {
      papplJobSetMessage(job, "cannot write the plotter stream to the embosser");
      sent = false;
      break;
    }
  }
  // A read that fails also ends the loop: the rest of the stream never reached the embosser.
  if (sent && std::ferror(file)) {
    papplJobSetMessage(job, "cannot read the spooled stream");
    sent = false;
  }
  std::fclose(file);
  papplDeviceFlush(device);
  return sent;
}

}  // namespace tenji
