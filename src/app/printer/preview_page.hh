#pragma once

#include <pappl/pappl.h>

#include <cstddef>

#include "app/printer/printer_app.hh"

#include "translate/translator_source.hh"

namespace tenji {

// The Preview page of a printer: a BES or BASE document uploaded (bounded in size, kept only in
// the spool), pages, margin and pen chosen, every embossed page shown as the converter's page
// picture, and one button that embosses it as a job. Each upload is seen and embossed only by
// the browser session that made it.
void AddPreviewPage(pappl_printer_t* printer, PrinterApp& app);

// The largest document the page takes.
inline constexpr std::size_t kPreviewUploadLimit = 1024 * 1024;

}  // namespace tenji
