#include "app/dialogue/end_prompt.hh"

#include "console/yes_no_prompt.hh"
#include "platform/base/shift_jis.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

Stage EndPrompt(Dialogue& dialogue) {
  static const std::string kQuestion = ToShiftJis("終了=");
  // A finished or aborted job has handed everything to the device already; one the operator
  // gave up after a failure leaves only what closing settles.
  CloseChannels(dialogue.channels);

  Console& console = dialogue.platform.console;
  ScreenModel& screen = console.screen;
  Answer startAt = screen.CursorRow() <= 5 ? Answer::Yes : Answer::No;
  if (YesNoPrompt(console, kQuestion, startAt) == Answer::No) return Stage::Title;
  screen.ClearScreen();
  return Stage::Finished;
}

}  // namespace tenji
