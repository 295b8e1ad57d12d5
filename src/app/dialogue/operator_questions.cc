#include "app/dialogue/operator_questions.hh"

#include "console/abort_poll.hh"
#include "console/choice_menu.hh"
#include "platform/base/int16.hh"
#include "platform/base/shift_jis.hh"
#include "platform/screen/screen_layout.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
bool OperatorQuestions::AbortConfirmed() {
  if (stopAsked_ && stopAsked_()) return true;
  return AbortPoll(console_) == Answer::Yes;
}

constexpr int kIndentQuestionWidth = 25;

IndentSide OperatorQuestions::AskIndent(std::int16_t line, std::int16_t indent) {
  static const std::string kLineLabel = ToShiftJis("行目");
  static const std::string kIndentLabel = ToShiftJis("桁ｲﾝﾃﾞﾝﾄ=");
  static const std::string kWords = ToShiftJis("行頭 行末");
  static const std::string kLineStart = ToShiftJis("行頭");
  ScreenModel& screen = console_.screen;
  const CursorPlace place = screen.Place();
  screen.MoveCursor(screen_rows::kQuestion, 1);
  screen.WriteNumber(Add16(trap_, line, 1), false);
  screen.Write(kLineLabel);
  screen.WriteNumber(indent, false);
  screen.Write(kIndentLabel);
  std::string value;
  std::string answer = ChoiceMenu(console_, kWords, value);
  screen.MoveCursor(screen_rows::kQuestion, 1);
  // The question and the word chosen behind it, for the line and indent numbers of a page.
  screen.WriteBlanks(kIndentQuestionWidth);
  screen.LineEnd();
  // The plotter text of "SCRN:" scrolls in rows of its own below the question: it goes on
  // there. Otherwise the cursor waits at the question's start.
  if (screen.RegionTop() > screen_rows::kQuestion && place.row >= screen.RegionTop())
    screen.RestorePlace(place);
  else
    screen.MoveCursor(screen_rows::kQuestion, 1);
  return answer == kLineStart ? IndentSide::LineStart : IndentSide::LineEnd;
}

}  // namespace tenji
