#include "app/dialogue/error_recovery.hh"

#include <algorithm>
#include <optional>

#include "app/dialogue/dialogue_settings.hh"
#include "app/common/error_messages.hh"
#include "console/choice_menu.hh"
#include "console/highlight.hh"
#include "platform/base/shift_jis.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

// Marks the time from the report until a resume point is reached; a report inside it is not
// handled again.
class Handling {
 public:
  explicit Handling(bool& flag) : flag_(flag) { flag_ = true; }
  ~Handling() { flag_ = false; }
  Handling(const Handling&) = delete;
  Handling& operator=(const Handling&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void ErrorRecovery(Dialogue& dialogue, const ErrorReport& report) {
  if (dialogue.handlingError) throw FatalError(report.number);
  // The job is to stop: nobody is asked to retry; the job ends where it failed.
  const DialoguePlatform::JobStops& stops = dialogue.platform.stops;
  if (stops.asked && stops.asked()) throw DialogueResume(Stage::EndPrompt);
  Handling handling(dialogue.handlingError);
  Console& console = dialogue.platform.console;
  ScreenModel& screen = console.screen;

  std::optional<std::string> message = ErrorMessage(report.number);
  if (!message) {
    if (dialogue.profile == DisplayProfile::Vga480 && dialogue.platform.runCommandLine)
      dialogue.platform.runCommandLine("CHCP 437");
    throw FatalError(report.number);
  }

  SetHighlight(console, HighlightState::Normal);
  int row = screen.CursorRow();
  // The row may still hold what was written there before (plotter text on the screen): the
  // message gets a row of its own.
  screen.MoveCursor(row, 1);
  screen.WriteBlanks(screen.TextRight());
  screen.MoveCursor(row, 1);
  const std::uint64_t scrollsBefore = screen.Scrolls();
  screen.Write(*message);
  screen.Write(" ");
  static const std::string kChoices = ToShiftJis("再試行 中止");
  static const std::string kRetry = ToShiftJis("再試行");
  std::string value = "R";
  const std::string answer = ChoiceMenu(console, kChoices, value);
  // Beside the job's sheet a long message wraps onto the next row, and a line end on the
  // region's bottom row scrolls it: the message now starts that many rows higher, and ends on
  // the row above the one the menu left the cursor on.
  if (row >= screen.RegionTop())
    row = std::max(screen.RegionTop(), row - static_cast<int>(screen.Scrolls() - scrollsBefore));
  const int lastRow = std::max(row, screen.CursorRow() - 1);
  // 79 blanks, not 80, on the whole width: the last column keeps what it had.
  const int blanks = std::min(screen.TextRight(), ScreenModel::kColumns - 1);
  for (int blanked = row; blanked <= lastRow; ++blanked) {
    screen.MoveCursor(blanked, 1);
    screen.WriteBlanks(blanks);
  }
  screen.MoveCursor(row, 1);
  if (answer == kRetry) {
    // The retried write may wait for the device a long while: the message goes at once.
    console.keys.Show(screen);
    return;
  }

  screen.ResetTextRegion();
  screen.MoveCursor(row, 1);
  screen.Write(*message + " " + answer, true);
  InitialiseSettings(dialogue);
  throw DialogueResume(Stage::EndPrompt);
}

void InstallErrorTrap(Dialogue& dialogue) {
  dialogue.trap = [&dialogue](const ErrorReport& report) { ErrorRecovery(dialogue, report); };
}

ErrorTrap FatalTrap() {
  return [](const ErrorReport& report) { throw FatalError(report.number); };
}

}  // namespace tenji
