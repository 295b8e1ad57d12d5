#pragma once

#include <pappl/pappl.h>

#include <mutex>
#include <string>

namespace tenji {

// The server's saved state (printers, their settings, the jobs kept). A save never leaves a
// half-written file: PAPPL writes the state into memory, and the whole of it then replaces the
// old file, or the old file stays as it was.
class PrinterStateFile {
 public:
  void SetPath(std::string path) { path_ = std::move(path); }
  const std::string& Path() const { return path_; }
  // Empty when saved, else why not (in English, for the log and the client).
  std::string Save(pappl_system_t* system);

 private:
  std::string path_;
  std::mutex saving_;  // the main loop's saves and a client's
};

// The vendor operation by which `add` and `modify` ask their server to save its state at once
// and say whether that worked: PAPPL saves on its own only later, and tells nobody.
inline constexpr int kSaveStateOperation = 0x4074;

}  // namespace tenji
