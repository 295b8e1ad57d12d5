#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/dialogue.hh"
#include "app/dialogue/dialogue_platform.hh"
#include "console/console_fixture.hh"
#include "job/print_job.hh"
#include "support/fake_disks.hh"
#include "support/memory_platform.hh"

namespace tenji::testing {

// Keys that can change the world while the operator looks at the screen: `onWait` runs before
// each wait with its number, counted from 1.
class RigKeys : public WatchingKeys {
 public:
  std::string WaitKey(const ScreenModel& screen) override {
    ++waitNumber;
    if (onWait) onWait(waitNumber);
    return WatchingKeys::WaitKey(screen);
  }
  std::function<void(int)> onWait;
  int waitNumber = 0;
};

// The whole dialogue over the in-memory platform: drives and files in memory, a captured
// device, scripted keys. A script that runs out stops the dialogue (ScriptExhausted) where the
// operator would be waiting, so a test can look at the screen there.
struct DialogueRig {
  explicit DialogueRig(std::string date = "12-20-2026")
      : dateText(std::move(date)), console{screen, keys, DisplayProfile::Vga480} {}

  void Type(const std::vector<std::string>& script) { TypeInto(keys, script); }
  // Runs until the operator ends the program; false when the script ran out first.
  bool Run(const std::string& document = {}) {
    try {
      start.document = document;
      RunDialogue(platform, start);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  std::string Row(int row) const { return ShiftJisToUtf8(screen.RowText(row)); }
  std::vector<std::string> Rows(int from, int to) const {
    std::vector<std::string> rows;
    for (int row = from; row <= to; ++row) rows.push_back(Row(row));
    return rows;
  }
  // A document at a DOS path, present both on the drive and in the file system.
  void AddDocument(const std::string& dosPath, const std::string& bytes) {
    disks.Add(dosPath);
    files.files[ToShiftJis(dosPath)] = bytes;
  }

  // The settings every run starts with and the problems of the settings files (none).
  DialogueStart start;
  std::string dateText;
  std::vector<std::string> commandLines;
  ScreenModel screen{DisplayProfile::Vga480};
  RigKeys keys;
  Console console;
  FakeDisks disks;
  MemoryFileSystem files;
  MemoryDevices devices;
  DialoguePlatform platform{console, disks, files, devices, [this] { return dateText; },
                            [this](std::string_view line) {
                              commandLines.emplace_back(line);
                              return 0;
                            }};
};

}  // namespace tenji::testing
