#include "app/printer/interrupted_jobs.hh"

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/system/printer_host.hh"

namespace tenji {
namespace {

constexpr int kPending = 3;
constexpr int kHeld = 4;
constexpr int kProcessing = 5;
constexpr int kStopped = 6;
constexpr int kAborted = 8;
constexpr int kAbortedBySystem = 0x1;

// The value of ` NAME=` on the line, the last one (the job's own texts, such as its name, come
// before the numbers the server writes); -1 when missing.
long NumberAfter(const std::string& line, const std::string& name, std::size_t& at) {
  at = line.rfind(" " + name + "=");
  if (at == std::string::npos) return -1;
  std::size_t start = at + name.size() + 2;
  std::size_t end = start;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  if (end == start || end - start > 18) return -1;
  return std::stol(line.substr(start, end - start));
}

std::string Replaced(std::string line, std::size_t at, const std::string& name, long value) {
  std::size_t end = at + name.size() + 2;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  return line.substr(0, at) + " " + name + "=" + std::to_string(value) + line.substr(end);
}

}  // namespace

RepairedState RepairSavedState(const std::string& text, std::int64_t now) {
  RepairedState repaired;
  std::istringstream lines(text);
  std::string line;
  int printerId = 0;
  while (std::getline(lines, line)) {
    std::size_t at = 0;
    if (line.starts_with("<Printer ")) {
      long id = NumberAfter(line, "id", at);
      printerId = id > 0 ? static_cast<int>(id) : 0;
    } else if (line.starts_with("Job ")) {
      const long state = NumberAfter(line, "state", at);
      if (state == kProcessing || state == kStopped) {
        line = Replaced(line, at, "state", kAborted);
        std::size_t reasonsAt = 0;
        const long reasons = NumberAfter(line, "state_reasons", reasonsAt);
        if (reasons >= 0) line = Replaced(line, reasonsAt, "state_reasons", reasons | kAbortedBySystem);
        else line += " state_reasons=" + std::to_string(kAbortedBySystem);
        std::size_t completedAt = 0;
        if (NumberAfter(line, "completed", completedAt) < 0) line += " completed=" + std::to_string(now);
        std::size_t idAt = 0;
        const long id = NumberAfter(" " + line.substr(4), "id", idAt);
        repaired.interrupted.push_back({printerId, static_cast<int>(id)});
        repaired.changed = true;
      } else if (state == kPending) {
        line = Replaced(line, at, "state", kHeld);
        repaired.changed = true;
      }
    }
    repaired.text += line;
    repaired.text += '\n';
  }
  return repaired;
}

void LoadStateEndingInterruptedJobs(pappl_system_t* system, PrinterApp& app) {
  std::ifstream file(app.stateFile, std::ios::binary);
  if (!file) {
    papplSystemLoadState(system, app.stateFile.c_str());
    return;
  }
  const std::string text(std::istreambuf_iterator<char>(file), {});
  file.close();
  RepairedState repaired = RepairSavedState(text, static_cast<std::int64_t>(std::time(nullptr)));
  if (!repaired.changed) {
    papplSystemLoadState(system, app.stateFile.c_str());
    return;
  }
  // The saved file itself is left as it is until the server saves its state again.
  const std::string copy = app.stateFile + ".repaired";
  std::ofstream out(copy, std::ios::binary | std::ios::trunc);
  out << repaired.text;
  out.close();
  if (!out) {
    papplSystemLoadState(system, app.stateFile.c_str());
    return;
  }
  papplSystemLoadState(system, copy.c_str());
  RemoveFileOrFolder(copy);
  for (const InterruptedJob& interrupted : repaired.interrupted) {
    pappl_printer_t* printer = papplSystemFindPrinter(system, nullptr, interrupted.printerId, nullptr);
    pappl_job_t* job = printer ? papplPrinterFindJob(printer, interrupted.jobId) : nullptr;
    if (job == nullptr) continue;
    papplJobSetMessage(job,
                       "interrupted: the server ended while it embossed this job; the sheet is ejected "
                       "before the next job; send the job again");
  }
}

}  // namespace tenji
