#include "console/yes_no_prompt.hh"

#include "console/choice_menu.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

Answer YesNoPrompt(Console& console, std::string_view prompt, Answer& defaultAnswer) {
  ScreenModel& screen = console.screen;
  screen.Write(prompt);
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  std::string highlighted = defaultAnswer == Answer::Yes ? "Yes" : "No";
  std::string answer = ChoiceMenu(console, "Yes No", highlighted);
  defaultAnswer = highlighted == "Yes" ? Answer::Yes : Answer::No;
  if (answer.empty()) {
    screen.MoveCursor(row, column);
    screen.Write("No", true);
    return Answer::No;
  }
  return answer == "Yes" ? Answer::Yes : Answer::No;
}

}  // namespace tenji
