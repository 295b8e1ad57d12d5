#pragma once

#include <pappl/pappl.h>

namespace tenji {

// A printer's own pages are registered with the printer's id as their data, never the printer
// itself: a page may be asked for after the printer was deleted.
void* PageDataOf(pappl_printer_t* printer);

// The printer of a page's data, or null after answering 404 when that printer is gone.
pappl_printer_t* PrinterOfPage(pappl_client_t* client, void* data);

}  // namespace tenji
