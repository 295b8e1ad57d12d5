#include "console/yes_no_prompt.hh"

#include "console/choice_menu.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

std::string YesNoPrompt(Console& console, std::string_view prompt, std::string& defaultAnswer) {
  ScreenModel& screen = console.screen;
  screen.Write(prompt);
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  std::string answer = ChoiceMenu(console, "Yes No", defaultAnswer);
  if (answer.empty()) {
    answer = "No";
    screen.MoveCursor(row, column);
    screen.Write(answer, true);
  }
  return answer.substr(0, 1);
}

}  // namespace tenji
