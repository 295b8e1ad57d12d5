#include "job/indent_question.hh"

#include "console/choice_menu.hh"
#include "platform/base/int16.hh"
#include "platform/base/shift_jis.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

const std::string& LineStartWord() {
  static const std::string word = ToShiftJis("行頭");
  return word;
}

std::string AskIndent(JobContext& job, std::int16_t line, std::int16_t v) {
  static const std::string kLineLabel = ToShiftJis("行目");
  static const std::string kIndentLabel = ToShiftJis("桁ｲﾝﾃﾞﾝﾄ=");
  static const std::string kWords = ToShiftJis("行頭 行末");
  ScreenModel& screen = job.console.screen;
  screen.MoveCursor(4, 1);
  screen.WriteNumber(Add16(job.trap, line, 1), false);
  screen.Write(kLineLabel);
  screen.WriteNumber(v, false);
  screen.Write(kIndentLabel);
  std::string value;
  std::string answer = ChoiceMenu(job.console, kWords, value);
  screen.MoveCursor(4, 1);
  screen.WriteBlanks(25);
  screen.LineEnd();
  screen.MoveCursor(4, 1);
  return answer;
}

}  // namespace tenji
