#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tenji {

// The printer description (PPD) of the queue, as the printing service's library reads it.
class PrinterDescription {
 public:
  virtual ~PrinterDescription() = default;
  // The default choice of an option (its *Default line), as written; nullopt when none.
  virtual std::optional<std::string> DefaultOf(std::string_view option) const = 0;
};

struct PrinterDescriptionRead {
  std::unique_ptr<PrinterDescription> description;  // null: the built-in defaults apply
  std::string note;   // for a DEBUG: line: why the built-in defaults apply
  std::string error;  // non-empty: the description is there but cannot be used, said in English
  int errorNumber = 0;  // the error's number of the message table
};

// The description at `path`. None named: the built-in defaults, quietly; a path where nothing
// is: the built-in defaults with a note. Anything else that cannot be read as a description (a
// folder, a FIFO, a file without the right to read it, not a description) is an error, so that
// a queue's own defaults are never silently replaced.
PrinterDescriptionRead ReadPrinterDescription(const char* path);

}  // namespace tenji
