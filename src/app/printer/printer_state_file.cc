#include "app/printer/printer_state_file.hh"

#include <cerrno>
#include <cstring>

#include "platform/system/replaced_file.hh"

namespace tenji {
namespace {

// PAPPL writes the state through a buffer and says nothing of a write that failed: a disk with
// less than this left after the save may have cut it short, and the save counts as failed.
constexpr std::uint64_t kLeastFreeAfterSave = 64 * 1024;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::string PrinterStateFile::Save(pappl_system_t* system) {
  std::lock_guard<std::mutex> lock(saving_);
  const std::string fresh = path_ + ".new";
  const std::string kept = " (the state saved before is kept)";
  if (!papplSystemSaveState(system, fresh.c_str())) {
    RemoveFile(fresh);
    return "cannot save the state to " + fresh + kept;
  }
  if (FreeBytesFor(FolderOf(path_)) < kLeastFreeAfterSave) {
    RemoveFile(fresh);
    return "cannot save the state to " + path_ + ": " + std::strerror(ENOSPC) + kept;
  }
  if (int error = ReplaceFileBy(fresh, path_))
    return "cannot save the state to " + path_ + ": " + std::strerror(error) + kept;
  return {};
}

}  // namespace tenji
