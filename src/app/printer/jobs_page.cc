#include "app/printer/jobs_page.hh"

#include <ctime>
#include <string>
#include <vector>

#include "app/printer/device_problem.hh"
#include "app/printer/page_message.hh"
#include "app/printer/printer_page_data.hh"
#include "platform/base/parse_number.hh"
#include "platform/system/printer_host.hh"

namespace tenji {
namespace {

// At most this many jobs a page, the newest first.
constexpr int kJobsShown = 100;

struct JobRow {
  int id = 0;
  std::string name, owner, message;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  int pages = 0;
  std::time_t when = 0;
};

void Collect(pappl_job_t* job, void* data) {
  JobRow row;
  row.id = papplJobGetID(job);
  row.name = papplJobGetName(job) ? papplJobGetName(job) : "";
  row.owner = papplJobGetUsername(job) ? papplJobGetUsername(job) : "";
  row.message = papplJobGetMessage(job) ? papplJobGetMessage(job) : "";
  row.state = papplJobGetState(job);
  row.pages = papplJobGetImpressionsCompleted(job);
  row.when = papplJobGetTimeCompleted(job);
  if (row.when == 0) row.when = papplJobGetTimeProcessed(job);
  if (row.when == 0) row.when = papplJobGetTimeCreated(job);
  static_cast<std::vector<JobRow>*>(data)->push_back(std::move(row));
}

const char* TimeKey(ipp_jstate_t state) {
  switch (state) {
    case IPP_JSTATE_PROCESSING: return "Started at %s";
    case IPP_JSTATE_COMPLETED: return "Completed at %s";
    case IPP_JSTATE_CANCELED: return "Canceled at %s";
    case IPP_JSTATE_ABORTED: return "Aborted at %s";
    default: return "Queued at %s";
  }
}

const char* CancelJob(pappl_printer_t* printer, int numForm, cups_option_t* form) {
  const char* action = cupsGetOption("action", numForm, form);
  const char* idText = cupsGetOption("job-id", numForm, form);
  int id = 0;
  if (action == nullptr || std::string(action) != "cancel-job") return "Unknown action.";
  if (idText == nullptr || !ParseNumber(idText, 1, 2147483647, id)) return "Invalid job ID.";
  pappl_job_t* job = papplPrinterFindJob(printer, id);
  if (job == nullptr) return "Invalid job ID.";
  papplJobCancel(job);
  return "Job canceled.";
}

void ShowRow(pappl_client_t* client, const char* path, const JobRow& row) {
  papplClientHTMLPrintf(client, "<tr id=\"job-%d\"><td>%d</td><td>", row.id, row.id);
  papplClientHTMLEscape(client, row.name.c_str(), 0);
  papplClientHTMLPuts(client, "</td><td>");
  papplClientHTMLEscape(client, row.owner.c_str(), 0);
  const std::string stateKey = "job-state." + std::to_string(static_cast<int>(row.state));
  const std::string when = FillMessage(Loc(client, TimeKey(row.state)), PageMessage{nullptr, 0, 0, LocalTimeText(row.when)});
  papplClientHTMLPrintf(client, "</td><td>%d</td><td><span class=\"state\">%s</span>, %s", row.pages,
                        Loc(client, stateKey.c_str()), when.c_str());
  if (!row.message.empty() && row.state != IPP_JSTATE_COMPLETED) {
    papplClientHTMLPuts(client, "<br><span class=\"reason\">");
    papplClientHTMLEscape(client, row.message.c_str(), 0);
    papplClientHTMLPuts(client, "</span>");
  }
  papplClientHTMLPuts(client, "</td><td>");
  if (row.state < IPP_JSTATE_CANCELED) {
    papplClientHTMLStartForm(client, path, false);
    papplClientHTMLPrintf(client,
                          "<input type=\"hidden\" name=\"action\" value=\"cancel-job\"><input type=\"hidden\" "
                          "name=\"job-id\" value=\"%d\"><input type=\"submit\" value=\"%s\"></form>",
                          row.id, Loc(client, "Cancel Job"));
  }
  papplClientHTMLPuts(client, "</td></tr>\n");
}

bool JobsResource(pappl_client_t* client, void* data) {
  pappl_printer_t* printer = PrinterOfPage(client, data);
  if (printer == nullptr) return true;
  char path[256];
  papplPrinterGetPath(printer, "jobs", path, sizeof(path));
  const char* status = nullptr;
  // Looking is open to all, as IPP's job attributes are; a cancel takes the login.
  if (papplClientGetMethod(client) == HTTP_STATE_POST) {
    if (!papplClientHTMLAuthorize(client)) return true;
    cups_option_t* form = nullptr;
    const int numForm = papplClientGetForm(client, &form);
    status = papplClientIsValidForm(client, numForm, form) ? CancelJob(printer, numForm, form) : "form expired";
    cupsFreeOptions(numForm, form);
  }
  // While a job runs the page shows its progress by itself.
  const int refresh = papplPrinterGetState(printer) == IPP_PSTATE_PROCESSING ? 10 : 0;
  papplClientHTMLPrinterHeader(client, printer, "Jobs", refresh, nullptr, nullptr);
  if (status) papplClientHTMLPrintf(client, "<div class=\"banner\" id=\"message\">%s</div>\n", Loc(client, status));
  const char* uri = papplPrinterGetDeviceURI(printer);
  const DeviceProblem problem = DeviceProblemOf(uri ? uri : "");
  if (!problem.empty()) {
    const bool japanese = std::string(Loc(client, "page language")) == "ja";
    papplClientHTMLPuts(client, "<div class=\"banner\" id=\"device-problem\">");
    papplClientHTMLEscape(client, (japanese ? problem.japanese : problem.english).c_str(), 0);
    papplClientHTMLPuts(client, "</div>\n");
  }
  std::vector<JobRow> rows;
  papplPrinterIterateAllJobs(printer, Collect, &rows, 1, kJobsShown);
  if (rows.empty()) {
    papplClientHTMLPrintf(client, "<p>%s</p>\n", Loc(client, "No jobs in history."));
  } else {
    char cancelAll[256];
    papplPrinterGetPath(printer, "cancelall", cancelAll, sizeof(cancelAll));
    papplClientHTMLPrintf(client,
                          "<p><a class=\"btn\" href=\"%s\">%s</a></p>\n"
                          "<table class=\"list\" id=\"jobs\"><thead><tr><th>%s</th><th>%s</th><th>%s</th><th>%s</th>"
                          "<th>%s</th><th></th></tr></thead><tbody>\n",
                          cancelAll, Loc(client, "Cancel All Jobs"), Loc(client, "Job #"), Loc(client, "Name"),
                          Loc(client, "Owner"), Loc(client, "Pages"), Loc(client, "Status"));
    for (const JobRow& row : rows) ShowRow(client, path, row);
    papplClientHTMLPuts(client, "</tbody></table>\n");
  }
  papplClientHTMLPrinterFooter(client);
  return true;
}

}  // namespace

void AddJobsPage(pappl_printer_t* printer) {
  char path[256];
  papplPrinterGetPath(printer, "jobs", path, sizeof(path));
  void* id = PageDataOf(printer);
  papplSystemAddResourceCallback(papplPrinterGetSystem(printer), path, "text/html", JobsResource, id);
}

}  // namespace tenji
