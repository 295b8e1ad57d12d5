#include "console/abort_poll.hh"

#include "console/yes_no_prompt.hh"
#include "platform/screen/screen_layout.hh"
#include "platform/screen/screen_model.hh"
#include "platform/base/shift_jis.hh"

namespace tenji {
namespace {

const std::string& AbortQuestion() {
  static const std::string text = ToShiftJis("中止=");
  return text;
}

// The question and its answer ("中止=" and "Yes No") fit in the first 11 columns.
constexpr int kQuestionWidth = 11;

}  // namespace

Answer AbortPoll(Console& console) {
  ScreenModel& screen = console.screen;
  // With no key the cursor stays where it is: nothing on the screen changes, not even a wrap
  // pending after column 80 of the plotter text.
  if (console.keys.PollKey(screen).empty()) return Answer::No;

  const CursorPlace place = screen.Place();
  const int foreground = screen.Foreground();
  const int background = screen.Background();
  screen.MoveCursor(screen_rows::kQuestion, 1);
  Answer answer = Answer::No;
  if (YesNoPrompt(console, AbortQuestion(), answer) == Answer::Yes) return Answer::Yes;

  screen.MoveCursor(screen_rows::kQuestion, 1);
  screen.WriteBlanks(kQuestionWidth);
  screen.RestorePlace(place);
  screen.SetColours(foreground, background);
  return Answer::No;
}

}  // namespace tenji
