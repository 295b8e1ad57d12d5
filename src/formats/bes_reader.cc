#include "formats/bes_reader.hh"

#include "platform/error_numbers.hh"

namespace tenji {

BesHeaderCheck CheckBesHeader(DocumentChannel& document) {
  BesHeaderCheck check;
  check.marksRead = document.ReadBytesAt(1, 8) + document.ReadBytesAt(22, 5);
  check.valid = check.marksRead == "%BET400%53322";
  return check;
}

// BES pages are not read yet: the job reports "not supported".
PageResult ReadBesPage(JobContext& job, std::uint32_t, bool) {
  RaiseUnrecoverable(job.trap, 73);
}

}  // namespace tenji
