#pragma once

#include <cstddef>
#include <string>

#include "formats/braille_page.hh"
#include "platform/base/io_interfaces.hh"
#include "platform/base/program_error.hh"

namespace tenji {

// The document could not be written: `error` is the number of the message table.
struct DocumentWriteFailed : ProgramError {
  explicit DocumentWriteFailed(int failedError)
      : ProgramError("cannot write the document"), error(failedError) {}
  int error = 0;
};

// Writes a BASE document page by page: the 514-byte header, then each line's cells in Braille
// ASCII ended by CR LF. A page of fewer than 22 lines is closed by the end-of-file mark, so the
// next page begins on a new sheet; a page of more than 22 lines goes on on the next sheet, as
// the reader counts 22 lines a page. An empty page is written as one empty line, so that it
// still reads as a page when it is the last one. Read back, the document gives the same cells, lines and
// pages. Dots 7 and 8 are not written. Bytes are sent in large pieces, so memory stays bounded
// whatever the length; failures throw DocumentWriteFailed.
class BaseDocumentWriter {
 public:
  explicit BaseDocumentWriter(ByteSink& sink);
  BaseDocumentWriter(const BaseDocumentWriter&) = delete;
  BaseDocumentWriter& operator=(const BaseDocumentWriter&) = delete;

  void WritePage(const BraillePage& page);
  // Sends what is left. Nothing may be written after it.
  void Finish();

 private:
  void Send();

  ByteSink& sink_;
  std::string pending_;
};

// Sends all of `bytes`, offering the rest again where a paced device took part of it.
// Throws DocumentWriteFailed.
void WriteWhole(ByteSink& sink, std::string_view bytes);

}  // namespace tenji
