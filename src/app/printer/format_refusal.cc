#include "app/printer/format_refusal.hh"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "app/common/sniffed_format.hh"
#include "app/printer/document_types.hh"

namespace tenji {
namespace {

struct Refusal {
  pappl_printer_t* printer;
  int jobId;
  std::string message;
};

// PAPPL calls the event callback with the job locked, so the message is set from a thread of
// its own once the callback has returned.
class RefusalWriter {
 public:
  void Post(Refusal refusal) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      pending_.push_back(std::move(refusal));
    }
    wake_.notify_one();
  }
  void Start() { std::thread([this] { Run(); }).detach(); }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !pending_.empty(); });
      Refusal refusal = std::move(pending_.front());
      pending_.pop_front();
      lock.unlock();
      if (pappl_job_t* job = papplPrinterFindJob(refusal.printer, refusal.jobId)) {
        papplJobSetMessage(job, "%s", refusal.message.c_str());
        papplJobSetReasons(job, PAPPL_JREASON_DOCUMENT_FORMAT_ERROR, PAPPL_JREASON_NONE);
      }
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Refusal> pending_;
};

RefusalWriter& Writer() {
  static RefusalWriter* writer = new RefusalWriter;  // lives as long as the server's threads
  return *writer;
}

void OnEvent(pappl_system_t*, pappl_printer_t* printer, pappl_job_t* job, pappl_event_t event, void*) {
  // Print-Job names the format when the job is made; Create-Job leaves it to Send-Document,
  // whose job is looked at when it starts.
  if ((event != PAPPL_EVENT_JOB_CREATED && event != PAPPL_EVENT_JOB_STATE_CHANGED) || job == nullptr ||
      printer == nullptr)
    return;
  const char* format = papplJobGetFormat(job);
  if (format == nullptr) return;
  std::string message = FormatRefusal(format);
  if (!message.empty()) Writer().Post({printer, papplJobGetID(job), message});
}

}  // namespace

std::string FormatRefusal(const std::string& mimeType) {
  if (FormatOfMimeType(mimeType) || mimeType == kPlotterMimeType) return {};
  if (mimeType == kUnknownMimeType || mimeType == "application/octet-stream" || mimeType.empty())
    return std::string("未対応の書式です。 / refused: ") + kNeitherFormatText;
  return "未対応の書式です。 / refused: " + mimeType +
         " cannot be embossed; send a BES, BASE, BRF, PEF or Unicode braille document";
}

void WatchJobFormats(pappl_system_t* system) {
  Writer().Start();
  papplSystemSetEventCallback(system, OnEvent, nullptr);
}

}  // namespace tenji
