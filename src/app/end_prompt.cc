#include "app/end_prompt.hh"

#include "console/yes_no_prompt.hh"
#include "platform/base/shift_jis.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

Stage EndPrompt(Dialogue& dialogue) {
  static const std::string kQuestion = ToShiftJis("終了=");
  JobChannels& channels = dialogue.channels;
  // What a job left buffered goes to the device before it is closed; a failure there goes to
  // the trap like any other write. After an Abort nothing is left to send.
  if (channels.plotter) channels.plotter->Flush();
  CloseChannels(channels);

  Console& console = dialogue.platform.console;
  ScreenModel& screen = console.screen;
  Answer startAt = screen.CursorRow() <= 5 ? Answer::Yes : Answer::No;
  if (YesNoPrompt(console, kQuestion, startAt) == Answer::No) return Stage::Title;
  screen.ClearScreen();
  return Stage::Finished;
}

}  // namespace tenji
