#include "app/printer/preview_page.hh"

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
#include "app/common/document_formats.hh"
#include "app/common/job_request.hh"
#include "app/common/sniffed_format.hh"
#include "app/common/svg_pages.hh"
#include "app/printer/document_types.hh"
#include "app/printer/page_message.hh"
#include "app/printer/text_preview.hh"
#include "app/printer/printer_job.hh"
#include "app/printer/printer_job_request.hh"
#include "platform/system/posix_files.hh"
#include "platform/system/printer_host.hh"

namespace tenji {
namespace {

// Previews take turns in a few places of the spool, so that old ones do not pile up.
constexpr int kPreviewSlots = 8;
std::string& Spool() {
  static std::string spool;
  return spool;
}
std::atomic<int> nextSlot{0};
// The upload each slot holds now, counted from 1 (0: none): the Emboss button names its upload,
// not only its slot, so a slot taken over by later previews is never embossed in its place.
std::array<std::atomic<int>, kPreviewSlots> uploadInSlot{};

// What translates an uploaded text.
TranslatorSource*& PreviewTranslator() {
  static TranslatorSource* translator = nullptr;
  return translator;
}

std::string SlotDocument(int slot) { return Spool() + "/preview-" + std::to_string(slot) + ".doc"; }
std::string SlotPictures(int slot) { return Spool() + "/preview-" + std::to_string(slot); }
// The cells of a preview's pages as the two exchange formats, offered for download.
std::string SlotCells(int slot, CellExportFormat format) {
  return SlotPictures(slot) + (format == CellExportFormat::Pef ? "/cells.pef" : "/cells.brf");
}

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
  // Both downloads leave out the same figures: the page names them once, in its own words.
  void ExportLeftOut(const CellExportOutcome& outcome, const std::string&) override {
    if (outcome.pagesWithFigures.empty() || !figurePages.empty()) return;
    for (int page : outcome.pagesWithFigures)
      figurePages += (figurePages.empty() ? "" : ", ") + std::to_string(page);
  }

  std::vector<int> pages;
  PageMessage problem;
  std::string warnings;
  std::string figurePages;  // the pages whose figures the downloads leave out
};

// What the form asks for, checked with the printer's own parsers.
struct PreviewChoice {
  int startPage = 1;
  int endPage = 0;
  int margin = 0;
  std::string pen = "standard";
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
  return choice;
}


void ShowForm(pappl_client_t* client, const std::string& action, const PreviewChoice& choice) {
  papplClientHTMLStartForm(client, action.c_str(), true);
  papplClientHTMLPrintf(client,
                        "<table class=\"form\"><tbody>\n"
                        "<tr><th>%s:</th><td><input type=\"file\" name=\"document\" id=\"document\" "
                        "accept=\".bes,.BES,.bse,.BSE,.txt,.TXT\" required onchange=\"this.form.document_name.value = "
                        "this.files.length ? this.files[0].name : ''\">"
                        "<input type=\"hidden\" name=\"document_name\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"start\" min=\"1\" max=\"32767\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"end\" min=\"0\" max=\"32767\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><input type=\"number\" name=\"margin\" min=\"0\" max=\"10\" value=\"%d\"></td></tr>\n"
                        "<tr><th>%s:</th><td><select name=\"pen\">",
                        Loc(client, "Document"), Loc(client, "Start page"), choice.startPage,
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
  request.ranges = {PageRange{choice.startPage, choice.endPage}};
  request.leftMargin = choice.margin;
  request.pen = *ParsePen(choice.pen);
  request.svgDirectory = SlotPictures(slot);
  PosixFileSystem files(OtherDocuments::Spool);
  Discard output;
  PreviewReport report;
  ConversionJob job = ConversionJobOf(request, request.ranges.front());
  job.exports = {{CellExportFormat::Pef, SlotCells(slot, CellExportFormat::Pef), "the PEF download"},
                 {CellExportFormat::Brf, SlotCells(slot, CellExportFormat::Brf), "the BRF download"}};
  RunConversionJob(job, files, output, report);
  return report;
}

// `text`: the upload was a text, translated into the slot's BASE document.
void ShowPages(pappl_client_t* client, const std::string& action, int upload, const PreviewChoice& choice,
               const PreviewReport& report, const TextPreview* text = nullptr) {
  const int slot = upload % kPreviewSlots;
  if (!report.problem.empty())
    ShowMessage(client, report.problem);
  else if (!report.warnings.empty())
    ShowMessage(client, PageMessage{"", 0, 0, "warning: " + report.warnings});
  // Nothing to emboss: no button that would make an empty job.
  if (report.pages.empty()) return;
  papplClientHTMLStartForm(client, action.c_str(), false);
  papplClientHTMLPuts(client, "<input type=\"hidden\" name=\"document_name\" value=\"");
  papplClientHTMLEscape(client, choice.documentName.c_str(), 0);
  papplClientHTMLPuts(client, "\">");
  papplClientHTMLPrintf(client,
                        "<input type=\"hidden\" name=\"action\" value=\"emboss\">"
                        "<input type=\"hidden\" name=\"upload\" value=\"%d\">"
                        "<input type=\"hidden\" name=\"start\" value=\"%d\">"
                        "<input type=\"hidden\" name=\"end\" value=\"%d\">"
                        "<input type=\"hidden\" name=\"margin\" value=\"%d\">"
                        "<input type=\"hidden\" name=\"pen\" value=\"%s\">"
                        "<p><input type=\"submit\" id=\"emboss\" value=\"%s\"></p></form>\n",
                        upload, choice.startPage, choice.endPage, choice.margin, choice.pen.c_str(),
                        Loc(client, "Emboss"));
  // The cells of these pages to take away, as PEF and as BRF.
  std::string base = choice.documentName.empty() ? "preview" : choice.documentName;
  if (std::size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) base.resize(dot);
  papplClientHTMLPuts(client, "<p>");
  for (const char* extension : {"pef", "brf"}) {
    papplClientHTMLPrintf(client, "<a class=\"btn\" id=\"download-%s\" href=\"%s?download=%s&amp;upload=%d\" download=\"",
                          extension, action.c_str(), extension, upload);
    papplClientHTMLEscape(client, (base + "." + extension).c_str(), 0);
    papplClientHTMLPrintf(client, "\">%s</a> ", Loc(client, extension[0] == 'p' ? "Download PEF" : "Download BRF"));
  }
  if (text) {
    papplClientHTMLPrintf(client, "<a class=\"btn\" id=\"download-base\" href=\"%s?download=base&amp;upload=%d\" download=\"",
                          action.c_str(), upload);
    papplClientHTMLEscape(client, (base + ".bse").c_str(), 0);
    papplClientHTMLPrintf(client, "\">%s</a>", Loc(client, "Download the BASE document"));
  }
  papplClientHTMLPuts(client, "</p>\n");
  if (text) ShowTranslationNotes(client, *text);
  if (!report.figurePages.empty()) {
    papplClientHTMLPuts(client, "<p id=\"downloads-note\">");
    papplClientHTMLEscape(client, LocalisedMessage(client, PageMessage{"figures not in downloads", 0, 0, report.figurePages}).c_str(), 0);
    papplClientHTMLPuts(client, "</p>\n");
  }
  for (int page : report.pages) {
    std::optional<std::string> svg =
        ReadWhole(SlotPictures(slot) + "/" + SvgPages::FileName(page), 16 * 1024 * 1024);
    papplClientHTMLPrintf(client, "<figure class=\"page\" id=\"page-%d\"%s><figcaption>%s %d</figcaption>\n",
                          page, text ? " style=\"display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start\"" : "",
                          Loc(client, "Page"), page);
    if (svg) {
      // The picture is the program's own drawing; it starts at its <svg> element.
      std::size_t start = svg->find("<svg");
      papplClientHTMLPuts(client, svg->c_str() + (start == std::string::npos ? 0 : start));
    }
    // Beside the picture, the page's lines as braille and kana for the transcriber to read.
    if (text && page >= 1 && static_cast<std::size_t>(page) <= text->pages.size())
      ShowBrailleLines(client, text->pages[static_cast<std::size_t>(page) - 1], page);
    papplClientHTMLPuts(client, "</figure>\n");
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
  // A .txt that holds no braille is a text, in Latin letters alone too.
  if (bytes && !format && FormatOfExtension(choice.documentName) == DocumentFormat::Text)
    format = DocumentFormat::Text;
  // A text is translated now: the preview, its pictures and its job are of its BASE document.
  std::optional<TextPreview> text;
  if (!choice.error && bytes && format == DocumentFormat::Text && PreviewTranslator() != nullptr) {
    text = TranslateForPreview(*bytes, *PreviewTranslator());
    if (!text->failure.empty()) {
      ShowMessage(client, PageMessage{"not translated", 0, 0, text->failure});
      ShowForm(client, action, choice);
      return false;
    }
    bytes = text->base;
    format = DocumentFormat::Base;
  }
  if (!choice.error && !bytes) choice.error = "no upload";
  if (!choice.error && (!format || format == DocumentFormat::Text)) choice.error = "neither format";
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
  ShowPages(client, action, upload, choice, DrawPages(slot, *format, choice), text ? &*text : nullptr);
  return true;
}

void Emboss(pappl_client_t* client, pappl_printer_t* printer, int numForm, cups_option_t* form,
            const std::string& action) {
  PreviewChoice choice = ReadChoice(numForm, form);
  const char* uploadText = cupsGetOption("upload", numForm, form);
  int upload = -1;
  if (uploadText != nullptr) {
    const char* end = uploadText + std::strlen(uploadText);
    if (std::from_chars(uploadText, end, upload).ptr != end || *uploadText == '\0') upload = -1;
  }
  const int slot = upload >= 0 ? upload % kPreviewSlots : -1;
  std::optional<std::string> bytes;
  if (slot >= 0 && uploadInSlot[slot] == upload + 1) bytes = ReadWhole(SlotDocument(slot), kPreviewUploadLimit);
  std::optional<DocumentFormat> format;
  if (bytes)
    format = SniffDocumentBytes(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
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

// Answers ?download=pef|brf&upload=N with the cells of that preview; false for any other GET.
bool Download(pappl_client_t* client) {
  // Without a query there is nothing to read: the form reader would wait for a body instead.
  const char* options = papplClientGetOptions(client);
  if (options == nullptr || *options == '\0') return false;
  cups_option_t* query = nullptr;
  int numQuery = papplClientGetForm(client, &query);
  const char* wanted = cupsGetOption("download", numQuery, query);
  const char* uploadText = cupsGetOption("upload", numQuery, query);
  std::optional<CellExportFormat> format;
  if (wanted && std::strcmp(wanted, "pef") == 0) format = CellExportFormat::Pef;
  if (wanted && std::strcmp(wanted, "brf") == 0) format = CellExportFormat::Brf;
  // The BASE document of a translated text is the slot's own document.
  const bool baseDocument = wanted && std::strcmp(wanted, "base") == 0;
  int upload = -1;
  if (uploadText != nullptr && *uploadText != '\0') {
    const char* end = uploadText + std::strlen(uploadText);
    if (std::from_chars(uploadText, end, upload).ptr != end) upload = -1;
  }
  cupsFreeOptions(numQuery, query);
  if (!wanted) return false;
  const int slot = upload >= 0 ? upload % kPreviewSlots : -1;
  std::optional<std::string> bytes;
  if (format && slot >= 0 && uploadInSlot[slot] == upload + 1)
    bytes = ReadWhole(SlotCells(slot, *format), 64 * 1024 * 1024);
  if (baseDocument && slot >= 0 && uploadInSlot[slot] == upload + 1) {
    bytes = ReadWhole(SlotDocument(slot), 64 * 1024 * 1024);
    if (bytes && SniffDocumentBytes(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()) !=
                     DocumentFormat::Base)
      bytes.reset();
  }
  if (!bytes) {
    papplClientRespond(client, HTTP_STATUS_NOT_FOUND, nullptr, nullptr, 0, 0);
    return true;
  }
  const char* type = baseDocument ? NamesOf(DocumentFormat::Base).mimeType.data()
                     : NamesOf(*format == CellExportFormat::Pef ? DocumentFormat::Pef : DocumentFormat::Brf)
                           .mimeType.data();
  if (papplClientRespond(client, HTTP_STATUS_OK, nullptr, type, 0, bytes->size())) {
    http_t* http = papplClientGetHTTP(client);
    httpWrite2(http, bytes->data(), bytes->size());
    // Sent now, not when the connection is next used or closed: the browser waits for the end.
    httpFlushWrite(http);
  }
  return true;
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
      papplClientRespond(client, HTTP_STATUS_REQUEST_TOO_LARGE, nullptr, nullptr, 0, 0);
      return true;
    }
    cups_option_t* form = nullptr;
    int numForm = papplClientGetForm(client, &form);
    papplClientHTMLPrinterHeader(client, printer, Loc(client, "Preview"), 0, nullptr, nullptr);
    if (!papplClientIsValidForm(client, numForm, form)) {
      ShowMessage(client, "form expired");
    } else {
      const char* what = cupsGetOption("action", numForm, form);
      if (what && std::string(what) == "emboss") Emboss(client, printer, numForm, form, action);
      else Upload(client, numForm, form, action);
    }
    cupsFreeOptions(numForm, form);
    papplClientHTMLPrinterFooter(client);
    return true;
  }
  if (Download(client)) return true;
  papplClientHTMLPrinterHeader(client, printer, Loc(client, "Preview"), 0, nullptr, nullptr);
  ShowForm(client, action, PreviewChoice{});
  papplClientHTMLPrinterFooter(client);
  return true;
}

}  // namespace

void SetPreviewSpool(const std::string& spoolDirectory) { Spool() = spoolDirectory; }

void SetPreviewTranslator(TranslatorSource* translator) { PreviewTranslator() = translator; }

void AddPreviewPage(pappl_printer_t* printer, void*) {
  char path[256];
  papplPrinterGetPath(printer, "preview", path, sizeof(path));
  void* id = reinterpret_cast<void*>(static_cast<std::intptr_t>(papplPrinterGetID(printer)));
  papplSystemAddResourceCallback(papplPrinterGetSystem(printer), path, "text/html", PreviewResource, id);
  papplPrinterAddLink(printer, "Preview", path, static_cast<pappl_loptions_t>(PAPPL_LOPTIONS_NAVIGATION | PAPPL_LOPTIONS_STATUS));
}

}  // namespace tenji
