#pragma once

#include <pappl/pappl.h>

#include <string>

#include "app/printer/device_watch.hh"
#include "app/printer/printer_state_file.hh"
#include "translate/translator_source.hh"

namespace tenji {

// How this run of the program was started, read before PAPPL's command line.
struct PrinterSetup {
  std::string programName;
  // Every file of the server: its state, spool, log and local socket.
  std::string stateDirectory;
  // The sub-command runs the server (and not a client, nor `drivers`).
  bool runsServer = false;
  // The server's: the folder its file: devices may write in (resolved; empty: none), and its
  // saved state.
  std::string fileDeviceFolder;
  PrinterStateFile state;
  // While the saved printers are read back: the device rules were met when each was added.
  bool loadingState = false;
  // Says on the pages why a printer cannot reach its device.
  DeviceWatch deviceWatch;
  // Translates the texts of jobs and of the Preview page; none in a client.
  TranslatorSource* translator = nullptr;
};

// The system of the server, from the -o options: PAPPL's system callback; `data` is the
// PrinterSetup.
pappl_system_t* CreatePrinterSystem(int numOptions, cups_option_t* options, void* data);

}  // namespace tenji
