#pragma once

#include <pappl/pappl.h>

#include <string>

#include "translate/translator_source.hh"

namespace tenji {

// The Preview page of a printer: a BES or BASE document uploaded (bounded in size, kept only in
// the spool), pages, margin and pen chosen, every embossed page shown as the converter's page
// picture, and one button that embosses it as a job. Called by PAPPL for each new printer.
void AddPreviewPage(pappl_printer_t* printer, void* data);

// Where the previews keep their documents and pictures: the server's spool.
void SetPreviewSpool(const std::string& spoolDirectory);
// What translates an uploaded text; none: a text is refused.
void SetPreviewTranslator(TranslatorSource* translator);

// The largest document the page takes.
inline constexpr std::size_t kPreviewUploadLimit = 1024 * 1024;

}  // namespace tenji
