#include "app/printer/preview_page.hh"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/common/convert_job.hh"
#include "app/common/job_request.hh"
#include "app/common/sniffed_format.hh"
#include "app/common/svg_pages.hh"
#include "app/printer/document_types.hh"
#include "app/printer/page_message.hh"
#include "app/printer/preview_cells.hh"
#include "app/printer/printer_job.hh"
#include "app/printer/printer_job_request.hh"
#include "platform/system/posix_files.hh"
#include "platform/system/printer_host.hh"

namespace tenji {
namespace {

// Previews take turns in a few places of the spool, so that old ones do not pile up.
constexpr int kPreviewSlots = 8;
// A screenful of pages at a time, so that the first page shows at once whatever the length;
// more come on request.
constexpr int kPagesAtATime = 20;
std::string& Spool() {
  static std::string spool;
  return spool;
}
std::atomic<int> nextSlot{0};
// The upload each slot holds now, counted from 1 (0: none): the Emboss button names its upload,
// not only its slot, so a slot taken over by later previews is never embossed in its place.
std::array<std::atomic<int>, kPreviewSlots> uploadInSlot{};

std::string SlotDocument(int slot) { return Spool() + "/preview-" + std::to_string(slot) + ".doc"; }
std::string SlotPictures(int slot) { return Spool() + "/preview-" + std::to_string(slot); }

std::optional<std::string> ReadWhole(const std::string& path, std::size_t limit) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes;
  bytes.assign(std::istreambuf_iterator<char>(file), {});
  if (bytes.size() > limit) return std::nullopt;
  return bytes;
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

// The embosser's stream of a preview goes nowhere: only the pictures are kept.
class Discard : public Devices {
 public:
  Opened<ByteSink> OpenDevice(const std::string&) override { return {std::make_unique<Sink>(), 0}; }

 private:
  class Sink : public ByteSink {
   public:
    WriteOutcome Write(std::string_view bytes) override { return {bytes.size(), 0}; }
  };
};

class PreviewReport : public ConversionReport {
 public:
  void PageBegins(int, int) override {}
  void PageEmbossed(int copy, int page) override {
    if (copy == 1) pages.push_back(page);
  }
  void NothingToEmboss(int startPage, int lastPage) override {
    problem = {"nothing to emboss", startPage, lastPage, ""};
  }
  void UnsupportedFormat(const std::string&, const std::string& expected) override {
    problem = {"marks missing", 0, 0, expected};
  }
  void JobError(int number) override { problem = {"", 0, 0, ErrorTextUtf8(number)}; }
  void Failure(const std::string& text) override { problem = {"", 0, 0, text}; }
  void Warning(const std::string& text) override {
    warnings += (warnings.empty() ? "" : "; ") + text;
  }

  std::vector<int> pages;
  PageMessage problem;
  std::string warnings;
  PreviewCells cells;
};

// What the form asks for, checked with the printer's own parsers.
struct PreviewChoice {
  int startPage = 1;
  int endPage = 0;
  int margin = 0;
  std::string pen = "standard";
  // The first page shown of the chosen ones (the pages come a screenful at a time).
  int firstShown = 1;
  // The name of the uploaded file, for the job (the browser tells it, the upload does not).
  std::string documentName;
  // The key of the message that refuses a value, if one is refused.
  const char* error = nullptr;
};

// The file's own name, without the folders some browsers send, control characters or more than
// a job name holds.
std::string DocumentNameOf(std::string_view text) {
  const std::size_t slash = text.find_last_of("/\\");
  if (slash != std::string_view::npos) text.remove_prefix(slash + 1);
  std::string name;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) name += c;
  // Cut at a character's first byte, so that a UTF-8 name stays whole.
  if (name.size() > 200) {
    std::size_t end = 200;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
  }
  return name;
}

PreviewChoice ReadChoice(int numForm, cups_option_t* form) {
  PreviewChoice choice;
  auto value = [&](const char* name) -> std::string {
    const char* text = cupsGetOption(name, numForm, form);
    return text ? text : "";
  };
  std::optional<int> start = ParseStartPage(value("start"));
  std::optional<int> end = ParseEndPage(value("end"));
  std::optional<int> margin = ParseLeftMargin(value("margin"));
  std::optional<Pen> pen = ParsePen(value("pen"));
  if (!start) choice.error = "bad start page";
  else if (!end || (*end != 0 && *end < *start)) choice.error = "bad end page";
  else if (!margin) choice.error = "bad margin";
  else if (!pen) choice.error = "bad pen";
  if (choice.error) return choice;
  choice.startPage = *start;
  choice.endPage = *end;
  choice.margin = *margin;
  choice.pen = value("pen");
  choice.documentName = DocumentNameOf(value("document_name"));
  std::optional<int> first = ParseStartPage(value("first"));
  choice.firstShown = first && *first > choice.startPage ? *first : choice.startPage;
  return choice;
}


void ShowForm(pappl_client_t* client, const std::string& action, const PreviewChoice& choice) {
  papplClientHTMLStartForm(client, action.c_str(), true);
  papplClientHTMLPrintf(client,
                        "<table class=\"form\"><tbody>\n"
                        "<tr><th>%s:</th><td><input type=\"file\" name=\"document\" id=\"document\" "
                        "required onchange=\"var f = this.files.length ? this.files[0] : null; "
                        "this.form.document_name.value = f ? f.name : ''; "
                        "this.setCustomValidity(f && f.size > %d ? '%s' : '')\"> <span id=\"limit\">%s</span>"
                        "<input type=\"hidden\" name=\"document_name\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"start\" min=\"1\" max=\"32767\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"end\" min=\"0\" max=\"32767\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"margin\" min=\"0\" max=\"10\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><select name=\"pen\">",
                        Loc(client, "Document"), static_cast<int>(kPreviewUploadLimit), Loc(client, "upload too large"),
                        Loc(client, "upload limit"), Loc(client, "Start page"), choice.startPage,
                        Loc(client, "End page (0: the last)"), choice.endPage,
                        Loc(client, "tenji-margin"), choice.margin, Loc(client, "tenji-pen"));
  for (const char* pen : kPenValues) {
    const std::string key = std::string("tenji-pen.") + pen;
    papplClientHTMLPrintf(client, "<option value=\"%s\"%s>%s</option>", pen,
                          choice.pen == pen ? " selected" : "", Loc(client, key.c_str()));
  }
  papplClientHTMLPrintf(client,
                        "</select></td></tr>\n"
                        "<tr><th></th><td><input type=\"hidden\" name=\"action\" value=\"show\">"
                        "<input type=\"submit\" id=\"show\" value=\"%s\"></td></tr>\n"
                        "</tbody></table></form>\n",
                        Loc(client, "Show the pages"));
}

void ShowMessage(pappl_client_t* client, const PageMessage& message) {
  papplClientHTMLPuts(client, "<p class=\"message\" id=\"message\">");
  papplClientHTMLEscape(client, LocalisedMessage(client, message).c_str(), 0);
  papplClientHTMLPuts(client, "</p>\n");
}
void ShowMessage(pappl_client_t* client, const char* key) { ShowMessage(client, PageMessage{key}); }

// Runs the converter's job over the slot's document for its pictures.
PreviewReport DrawPages(int slot, DocumentFormat format, const PreviewChoice& choice) {
  RemoveFileOrFolder(SlotPictures(slot));
  JobRequest request;
  request.document = SlotDocument(slot);
  request.format = format;
  const int last = std::min(32767, choice.firstShown + kPagesAtATime - 1);
  request.ranges = {PageRange{choice.firstShown, choice.endPage == 0 ? last : std::min(choice.endPage, last)}};
  request.leftMargin = choice.margin;
  request.pen = *ParsePen(choice.pen);
  request.svgDirectory = SlotPictures(slot);
  PosixFileSystem files(OtherDocuments::Spool);
  Discard output;
  PreviewReport report;
  ConversionJob job = ConversionJobOf(request, request.ranges.front());
  job.preview = &report.cells;
  RunConversionJob(job, files, output, report);
  return report;
}

// The values of a shown preview as hidden fields of a form that goes on from it.
void HiddenChoice(pappl_client_t* client, int upload, const PreviewChoice& choice, bool withPages) {
  papplClientHTMLPuts(client, "<input type=\"hidden\" name=\"document_name\" value=\"");
  papplClientHTMLEscape(client, choice.documentName.c_str(), 0);
  papplClientHTMLPrintf(client, "\"><input type=\"hidden\" name=\"upload\" value=\"%d\">", upload);
  if (withPages)
    papplClientHTMLPrintf(client,
                          "<input type=\"hidden\" name=\"start\" value=\"%d\">"
                          "<input type=\"hidden\" name=\"end\" value=\"%d\">"
                          "<input type=\"hidden\" name=\"margin\" value=\"%d\">"
                          "<input type=\"hidden\" name=\"pen\" value=\"%s\">",
                          choice.startPage, choice.endPage, choice.margin, choice.pen.c_str());
}

// The form stays with the shown document: its name, the pages shown, and the values, which can
// be changed and shown again without a new upload.
void ShowAgainForm(pappl_client_t* client, const std::string& action, int upload, const PreviewChoice& choice,
                   const PreviewReport& report) {
  papplClientHTMLPuts(client, "<p id=\"summary\">");
  if (!report.pages.empty()) {
    const std::string shown = FillMessage(Loc(client, "pages shown"),
                                          PageMessage{nullptr, report.pages.front(), report.pages.back(),
                                                      choice.documentName.empty() ? "?" : choice.documentName});
    papplClientHTMLEscape(client, shown.c_str(), 0);
  } else {
    papplClientHTMLEscape(client, choice.documentName.c_str(), 0);
  }
  papplClientHTMLPuts(client, "</p>\n");
  papplClientHTMLStartForm(client, action.c_str(), false);
  HiddenChoice(client, upload, choice, false);
  papplClientHTMLPrintf(client,
                        "<input type=\"hidden\" name=\"action\" value=\"again\"><table class=\"form\"><tbody>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"start\" min=\"1\" max=\"32767\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"end\" min=\"0\" max=\"32767\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"margin\" min=\"0\" max=\"10\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><select name=\"pen\">",
                        Loc(client, "Start page"), choice.startPage, Loc(client, "End page (0: the last)"),
                        choice.endPage, Loc(client, "tenji-margin"), choice.margin, Loc(client, "tenji-pen"));
  for (const char* pen : kPenValues) {
    const std::string key = std::string("tenji-pen.") + pen;
    papplClientHTMLPrintf(client, "<option value=\"%s\"%s>%s</option>", pen, choice.pen == pen ? " selected" : "",
                          Loc(client, key.c_str()));
  }
  papplClientHTMLPrintf(client,
                        "</select></td></tr>\n<tr><th></th><td><input type=\"submit\" id=\"show-again\" value=\"%s\"></td></tr>\n"
                        "</tbody></table></form>\n",
                        Loc(client, "Show the pages"));
}

void ShowPages(pappl_client_t* client, const std::string& action, int upload, const PreviewChoice& choice,
               const PreviewReport& report) {
  const int slot = upload % kPreviewSlots;
  if (!report.problem.empty())
    ShowMessage(client, report.problem);
  else if (!report.warnings.empty())
    ShowMessage(client, PageMessage{"", 0, 0, "warning: " + report.warnings});
  // Nothing to emboss: no button that would make an empty job. The button comes first, the
  // form to show the document again with other values after it.
  if (!report.pages.empty()) {
    papplClientHTMLStartForm(client, action.c_str(), false);
    HiddenChoice(client, upload, choice, true);
    papplClientHTMLPrintf(client,
                          "<input type=\"hidden\" name=\"action\" value=\"emboss\">"
                          "<p><input type=\"submit\" id=\"emboss\" value=\"%s\"></p></form>\n",
                          Loc(client, "Emboss"));
  }
  ShowAgainForm(client, action, upload, choice, report);
  if (report.pages.empty()) return;
  // The pictures fit the width of the screen; the cells also come as text.
  papplClientHTMLPuts(client,
                      "<style>figure.page svg{max-width:100%;height:auto;display:block}"
                      "pre.cells{font-size:1.5em;line-height:1.2;white-space:pre}</style>\n");
  for (int page : report.pages) {
    std::optional<std::string> svg =
        ReadWhole(SlotPictures(slot) + "/" + SvgPages::FileName(page), 16 * 1024 * 1024);
    papplClientHTMLPrintf(client, "<figure class=\"page\" id=\"page-%d\"><figcaption>%s %d</figcaption>\n",
                          page, Loc(client, "Page"), page);
    if (svg) {
      // The picture is the program's own drawing; it starts at its <svg> element. A screen
      // reader reads the cells below it instead.
      std::size_t start = svg->find("<svg");
      if (start == std::string::npos) start = 0;
      papplClientHTMLPuts(client, "<svg aria-hidden=\"true\"");
      papplClientHTMLPuts(client, svg->c_str() + start + 4);
    }
    papplClientHTMLPrintf(client, "<pre class=\"cells\" id=\"cells-%d\">", page);
    papplClientHTMLEscape(client, report.cells.TextOf(page).c_str(), 0);
    papplClientHTMLPuts(client, "</pre></figure>\n");
  }
  // A full screenful: the next one on request.
  const int next = report.pages.back() + 1;
  if (static_cast<int>(report.pages.size()) == kPagesAtATime && next <= 32767 &&
      (choice.endPage == 0 || next <= choice.endPage)) {
    papplClientHTMLStartForm(client, action.c_str(), false);
    HiddenChoice(client, upload, choice, true);
    papplClientHTMLPrintf(client,
                          "<input type=\"hidden\" name=\"action\" value=\"again\">"
                          "<input type=\"hidden\" name=\"first\" value=\"%d\">"
                          "<p><input type=\"submit\" id=\"more\" value=\"%s\"></p></form>\n",
                          next, Loc(client, "more pages"));
  }
}

bool Upload(pappl_client_t* client, int numForm, cups_option_t* form, const std::string& action) {
  PreviewChoice choice = ReadChoice(numForm, form);
  const char* uploaded = cupsGetOption("document", numForm, form);
  std::optional<std::string> bytes;
  if (uploaded) bytes = ReadWhole(uploaded, kPreviewUploadLimit);
  std::optional<DocumentFormat> format;
  if (bytes)
    format = SniffDocumentBytes(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
  if (!choice.error && !bytes) choice.error = "no upload";
  if (!choice.error && !format) choice.error = "neither format";
  if (choice.error) {
    ShowMessage(client, PageMessage{choice.error, 0, 0, kNeitherFormatText});
    ShowForm(client, action, choice);
    return false;
  }
  const int upload = nextSlot++;
  const int slot = upload % kPreviewSlots;
  uploadInSlot[slot] = 0;
  if (!WriteWhole(SlotDocument(slot), *bytes)) {
    ShowMessage(client, "not kept");
    ShowForm(client, action, choice);
    return false;
  }
  // The slot remembers its format by the file's own marks; nothing else is kept.
  uploadInSlot[slot] = upload + 1;
  ShowPages(client, action, upload, choice, DrawPages(slot, *format, choice));
  return true;
}

// The document of an upload shown before, if its place in the spool still holds it.
struct KeptUpload {
  int upload = -1;
  int slot = -1;
  std::optional<std::string> bytes;
  std::optional<DocumentFormat> format;
};

KeptUpload KeptUploadOf(int numForm, cups_option_t* form) {
  KeptUpload kept;
  const char* uploadText = cupsGetOption("upload", numForm, form);
  if (uploadText != nullptr) {
    const char* end = uploadText + std::strlen(uploadText);
    if (std::from_chars(uploadText, end, kept.upload).ptr != end || *uploadText == '\0') kept.upload = -1;
  }
  kept.slot = kept.upload >= 0 ? kept.upload % kPreviewSlots : -1;
  if (kept.slot >= 0 && uploadInSlot[kept.slot] == kept.upload + 1)
    kept.bytes = ReadWhole(SlotDocument(kept.slot), kPreviewUploadLimit);
  if (kept.bytes)
    kept.format = SniffDocumentBytes(reinterpret_cast<const unsigned char*>(kept.bytes->data()), kept.bytes->size());
  return kept;
}

// The kept upload shown again, with other values or its next pages.
void ShowAgain(pappl_client_t* client, int numForm, cups_option_t* form, const std::string& action) {
  PreviewChoice choice = ReadChoice(numForm, form);
  KeptUpload kept = KeptUploadOf(numForm, form);
  if (choice.error || !kept.format) {
    ShowMessage(client, choice.error ? choice.error : "preview gone");
    ShowForm(client, action, choice);
    return;
  }
  ShowPages(client, action, kept.upload, choice, DrawPages(kept.slot, *kept.format, choice));
}

void Emboss(pappl_client_t* client, pappl_printer_t* printer, int numForm, cups_option_t* form,
            const std::string& action) {
  PreviewChoice choice = ReadChoice(numForm, form);
  KeptUpload kept = KeptUploadOf(numForm, form);
  const int slot = kept.slot;
  const std::optional<std::string>& bytes = kept.bytes;
  const std::optional<DocumentFormat>& format = kept.format;
  if (choice.error || !format) {
    ShowMessage(client, choice.error ? choice.error : "preview gone");
    ShowForm(client, action, choice);
    return;
  }
  // The job takes a copy of its own, which the spool removes when the job is done.
  const std::string copy = SlotDocument(slot) + ".job" + std::to_string(nextSlot++);
  if (!WriteWhole(copy, *bytes)) {
    ShowMessage(client, "not kept");
    return;
  }
  RememberJobValues(copy, {{kMarginAttribute, std::to_string(choice.margin)}, {kPenAttribute, choice.pen}},
                    PageRange{choice.startPage, choice.endPage});
  const char* user = papplClientGetUsername(client);
  pappl_job_t* job = papplJobCreateWithFile(printer, user && *user ? user : "guest", MimeTypeOf(*format),
                                            choice.documentName.empty() ? "Preview" : choice.documentName.c_str(),
                                            0, nullptr, copy.c_str());
  if (job == nullptr) {
    ForgetJobValues(copy);
    RemoveFileOrFolder(copy);
    ShowMessage(client, "job not made");
    return;
  }
  ShowMessage(client, PageMessage{"job made", papplJobGetID(job)});
  char jobs[256];
  papplPrinterGetPath(printer, "jobs", jobs, sizeof(jobs));
  papplClientHTMLPrintf(client, "<p><a class=\"btn\" id=\"jobs\" href=\"%s\">%s</a></p>\n", jobs, Loc(client, "Jobs"));
}

bool PreviewResource(pappl_client_t* client, void* data) {
  pappl_system_t* system = papplClientGetSystem(client);
  const int printerId = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  pappl_printer_t* printer = papplSystemFindPrinter(system, nullptr, printerId, nullptr);
  if (printer == nullptr) {
    papplClientRespond(client, HTTP_STATUS_NOT_FOUND, nullptr, nullptr, 0, 0);
    return true;
  }
  // Previewing and embossing is printing, which anyone who reaches the printer may: no login.
  char path[256];
  papplPrinterGetPath(printer, "preview", path, sizeof(path));
  const std::string action = path;

  if (papplClientGetMethod(client) == HTTP_STATE_POST) {
    // The whole body is read into memory by the form reader: refuse a big one before that.
    const char* length = httpGetField(papplClientGetHTTP(client), HTTP_FIELD_CONTENT_LENGTH);
    if (length == nullptr || *length == '\0' ||
        std::strtoull(length, nullptr, 10) > kPreviewUploadLimit + 64 * 1024) {
      // Said in the page's language, with the way back to the form. The page goes with its
      // length: the body of the request is never read, and PAPPL's chunked pages end with the
      // connection then.
      std::string page = std::string("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
                         Loc(client, "Preview") +
                         "</title><link rel=\"stylesheet\" href=\"/style.css\"></head><body><div class=\"content\">"
                         "<p class=\"message\" id=\"message\">" + Loc(client, "upload too large") +
                         "</p><p><a class=\"btn\" href=\"" + action + "\">" + Loc(client, "Preview") +
                         "</a></p></div></body></html>\n";
      if (papplClientRespond(client, HTTP_STATUS_REQUEST_TOO_LARGE, nullptr, "text/html", 0, page.size()))
        httpWrite2(papplClientGetHTTP(client), page.data(), page.size());
      return true;
    }
    cups_option_t* form = nullptr;
    int numForm = papplClientGetForm(client, &form);
    papplClientHTMLPrinterHeader(client, printer, Loc(client, "Preview"), 0, nullptr, nullptr);
    if (!papplClientIsValidForm(client, numForm, form)) {
      ShowMessage(client, "form expired");
    } else {
      const char* what = cupsGetOption("action", numForm, form);
      const std::string asked = what ? what : "";
      if (asked == "emboss") Emboss(client, printer, numForm, form, action);
      else if (asked == "again") ShowAgain(client, numForm, form, action);
      else Upload(client, numForm, form, action);
    }
    cupsFreeOptions(numForm, form);
    papplClientHTMLPrinterFooter(client);
    return true;
  }
  papplClientHTMLPrinterHeader(client, printer, Loc(client, "Preview"), 0, nullptr, nullptr);
  ShowForm(client, action, PreviewChoice{});
  papplClientHTMLPrinterFooter(client);
  return true;
}

}  // namespace

void SetPreviewSpool(const std::string& spoolDirectory) { Spool() = spoolDirectory; }

void AddPreviewPage(pappl_printer_t* printer, void*) {
  char path[256];
  papplPrinterGetPath(printer, "preview", path, sizeof(path));
  void* id = reinterpret_cast<void*>(static_cast<std::intptr_t>(papplPrinterGetID(printer)));
  papplSystemAddResourceCallback(papplPrinterGetSystem(printer), path, "text/html", PreviewResource, id);
  papplPrinterAddLink(printer, "Preview", path, static_cast<pappl_loptions_t>(PAPPL_LOPTIONS_NAVIGATION | PAPPL_LOPTIONS_STATUS));
}

}  // namespace tenji
