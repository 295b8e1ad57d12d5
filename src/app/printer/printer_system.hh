#pragma once

#include <pappl/pappl.h>

#include <string>

#include "app/printer/printer_app.hh"

namespace tenji {

// The system of the server, from the -o options: PAPPL's system callback; `data` is the
// PrinterApp, which every callback of the system is given.
pappl_system_t* CreatePrinterSystem(int numOptions, cups_option_t* options, void* data);

}  // namespace tenji
