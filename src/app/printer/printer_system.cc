#include "app/printer/printer_system.hh"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/printer/document_types.hh"
#include "app/printer/format_refusal.hh"
#include "app/printer/port_devices.hh"
#include "app/printer/printer_command_line.hh"
#include "app/printer/printer_driver.hh"
#include "app/printer/printer_job.hh"

namespace tenji {
namespace {

const char* SniffDocument(const unsigned char* header, size_t size, void*) {
  std::optional<DocumentFormat> format = SniffDocumentBytes(header, size);
  return format ? MimeTypeOf(*format) : kUnknownMimeType;
}

pappl_loglevel_t LogLevel(const char* text) {
  std::string level = text ? text : "";
  if (level == "debug") return PAPPL_LOGLEVEL_DEBUG;
  if (level == "info") return PAPPL_LOGLEVEL_INFO;
  if (level == "error") return PAPPL_LOGLEVEL_ERROR;
  if (level == "fatal") return PAPPL_LOGLEVEL_FATAL;
  return PAPPL_LOGLEVEL_WARN;
}

std::string& StateFile() {
  static std::string path;
  return path;
}

bool SaveState(pappl_system_t* system, void*) {
  return papplSystemSaveState(system, StateFile().c_str());
}

}  // namespace

pappl_system_t* CreatePrinterSystem(int numOptions, cups_option_t* options, void* data) {
  const PrinterSetup& setup = *static_cast<const PrinterSetup*>(data);
  auto option = [&](const char* name) {
    return cupsGetOption(name, numOptions, options);
  };
  const std::string& dir = setup.stateDirectory;
  int port = 0;
  if (const char* text = option("server-port")) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < 0 || value > 65535) {
      std::fprintf(stderr, "%s: server-port: a port number from 0 to 65535 (got \"%s\")\n",
                   setup.programName.c_str(), text);
      return nullptr;
    }
    port = static_cast<int>(value);
  }
  const std::string spool = dir + "/spool";
  std::string log = dir + "/" + setup.programName + ".log";
  if (const char* text = option("log-file")) log = text;

  pappl_soptions_t soptions = PAPPL_SOPTIONS_MULTI_QUEUE | PAPPL_SOPTIONS_WEB_INTERFACE |
                              PAPPL_SOPTIONS_WEB_LOG | PAPPL_SOPTIONS_NO_TLS;
  pappl_system_t* system =
      papplSystemCreate(soptions, setup.programName.c_str(), port, "_print,_universal",
                        spool.c_str(), log.c_str(), LogLevel(option("log-level")),
                        option("auth-service"), false);
  if (system == nullptr) return nullptr;

  AddPortSchemes();
  papplSystemSetMIMECallback(system, SniffDocument, nullptr);
  papplSystemAddMIMEFilter(system, kBesMimeType, kPlotterMimeType, EmbossDocument, nullptr);
  papplSystemAddMIMEFilter(system, kBaseMimeType, kPlotterMimeType, EmbossDocument, nullptr);
  papplSystemSetFooterHTML(system, "tenjiplot-printer");
  // The drivers before the state, whose printers need them.
  papplSystemSetPrinterDrivers(system, 1, kPrinterDrivers, nullptr, nullptr, FillPrinterDriver,
                               nullptr);

  if (!setup.runsServer) return system;

  // Only this machine, unless the network is asked for by name.
  const char* listen = option("listen-hostname");
  if (!papplSystemAddListeners(system, listen ? listen : "localhost")) {
    papplSystemDelete(system);
    return nullptr;
  }
  WatchJobFormats(system);
  StateFile() = dir + "/" + setup.programName + ".state";
  papplSystemLoadState(system, StateFile().c_str());
  papplSystemSetSaveCallback(system, SaveState, nullptr);
  return system;
}

}  // namespace tenji
