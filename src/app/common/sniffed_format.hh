#pragma once

#include <optional>
#include <string>

#include "formats/document_channel.hh"
#include "formats/format_sniffing.hh"
#include "job/job_settings.hh"
#include "platform/base/io_interfaces.hh"

namespace tenji {

// The format of a document that has no name to go by (a spool file, an upload): the braille
// format its bytes show (SniffBrailleFormat), else a text to translate by Japanese in UTF-8,
// UTF-16 or Shift-JIS.
SniffedFormat SniffDocumentFormat(DocumentChannel& document);

// The format the bytes of the document at `path` show, or `otherwise` when they show none or
// it cannot be read (the job then says why). For a document typed only as text: a BASE
// document is text as well.
DocumentFormat SniffedFormatOr(FileSystem& files, const std::string& path, DocumentFormat otherwise);

// A document named or typed as text (a .txt, text/plain): braille when its bytes show a braille
// format, else a text to translate, in whatever language.
DocumentFormat TextOrBraille(FileSystem& files, const std::string& path);

// Why a document of neither format is refused, where each program says so.
inline constexpr const char* kNeitherFormatText =
    "neither a BES document (%BET400% at byte 1 and 53322 at byte 22) nor a BASE document (3222 "
    "at byte 509), nor BRF, PEF, Unicode braille or a Japanese text";

}  // namespace tenji
