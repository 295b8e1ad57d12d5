#include "app/cups/printer_description.hh"

#include <cups/cups.h>
#include <cups/ppd.h>

#include "app/common/error_messages_english.hh"
#include "platform/base/error_numbers.hh"
#include "platform/system/regular_file.hh"

// The PPD interface of libcups is deprecated in favour of IPP Everywhere, but the printing
// service still hands a PPD to every filter of a PPD queue, and it is the library's only
// reader of one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tenji {
namespace {

class PpdDescription : public PrinterDescription {
 public:
  explicit PpdDescription(ppd_file_t* ppd) : ppd_(ppd) {}
  ~PpdDescription() override { ppdClose(ppd_); }
  PpdDescription(const PpdDescription&) = delete;
  PpdDescription& operator=(const PpdDescription&) = delete;

  std::optional<std::string> DefaultOf(std::string_view option) const override {
    const std::string keyword = "Default" + std::string(option);
    ppd_attr_t* attribute = ppdFindAttr(ppd_, keyword.c_str(), nullptr);
    if (attribute == nullptr || attribute->value == nullptr) return std::nullopt;
    return std::string(attribute->value);
  }

 private:
  ppd_file_t* ppd_;
};

}  // namespace

PrinterDescriptionRead ReadPrinterDescription(const char* path) {
  PrinterDescriptionRead read;
  if (path == nullptr || *path == '\0') return read;
  const std::string named = std::string("the printer description ") + path;
  OpenedRegularFile opened = OpenRegularFileForReading(path);
  if (opened.error == kErrorFileNotFound) {
    read.note = "cannot read " + named + ", using the built-in defaults";
    return read;
  }
  if (opened.error != 0) {
    read.errorNumber = opened.error;
    read.error = "cannot read " + named + ": " +
                 (opened.error == kErrorBadFileMode ? std::string("not a regular file")
                                                    : EnglishErrorMessage(opened.error));
    return read;
  }
  // A file that is no printer description is a file of the wrong kind.
  read.errorNumber = kErrorBadFileMode;
  cups_file_t* file = cupsFileOpenFd(opened.fd.Get(), "r");
  if (file == nullptr) {
    read.error = "cannot read " + named;
    return read;
  }
  // The library's file has taken the descriptor over, and closes it.
  opened.fd.Release();
  ppd_file_t* ppd = ppdOpen2(file);
  cupsFileClose(file);
  if (ppd == nullptr) {
    int line = 0;
    const ppd_status_t status = ppdLastError(&line);
    read.error = "cannot read " + named + ": " + ppdErrorString(status) + " on line " +
                 std::to_string(line);
    return read;
  }
  read.description = std::make_unique<PpdDescription>(ppd);
  read.errorNumber = 0;
  return read;
}

}  // namespace tenji

#pragma GCC diagnostic pop
