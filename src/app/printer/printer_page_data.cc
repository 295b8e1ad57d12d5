#include "app/printer/printer_page_data.hh"

#include <cstdint>

namespace tenji {

void* PageDataOf(pappl_printer_t* printer) {
  return reinterpret_cast<void*>(static_cast<std::intptr_t>(papplPrinterGetID(printer)));
}

pappl_printer_t* PrinterOfPage(pappl_client_t* client, void* data) {
  const int printerId = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  pappl_printer_t* printer =
      papplSystemFindPrinter(papplClientGetSystem(client), nullptr, printerId, nullptr);
  if (printer == nullptr) papplClientRespond(client, HTTP_STATUS_NOT_FOUND, nullptr, nullptr, 0, 0);
  return printer;
}

}  // namespace tenji
