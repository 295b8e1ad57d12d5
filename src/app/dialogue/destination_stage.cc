#include "app/dialogue/destination_stage.hh"

#include "console/choice_menu.hh"
#include "console/line_input.hh"
#include "platform/base/device_text.hh"
#include "platform/base/shift_jis.hh"
#include "platform/base/text_fit.hh"
#include "platform/screen/screen_layout.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {

namespace {

// The earlier device text behind "出力先(" leaves at least 20 columns of the row for typing.
constexpr int kShownEarlierText = 48;

}  // namespace

Stage DestinationStage(Dialogue& dialogue) {
  static const std::string kLabel = ToShiftJis("出力先=");
  static const std::string kMenu = ToShiftJis("ｾﾝﾄﾛﾆｸｽ RS-232C_1 RS-232C_2 その他");
  static const std::string kParallel = ToShiftJis("ｾﾝﾄﾛﾆｸｽ");
  static const std::string kOther = ToShiftJis("その他");
  Console& console = dialogue.platform.console;
  ScreenModel& screen = console.screen;
  JobSettings& settings = dialogue.settings;

  screen.MoveCursor(screen_rows::kDestination, 1);
  screen.Write(kLabel);
  const std::string chosen = ChoiceMenu(console, kMenu, settings.deviceLabel);
  if (chosen.empty()) return Stage::EndPrompt;
  if (chosen == kParallel) {
    settings.SetDevice("LPT1:");
  } else if (chosen == "RS-232C_1" || chosen == "RS-232C_2") {
    settings.SetDevice("COM" + chosen.substr(chosen.size() - 1) + ":9600,N,8,1");
  } else if (chosen == kOther) {
    screen.MoveCursor(screen_rows::kDestination, screen_columns::kAfterDestinationLabel);
    // A long text is shown by its end, so that the typing keeps room on the row.
    screen.Write("(" + FitByItsEnd(settings.device.text, kShownEarlierText));
    std::string typed = ReadLine(console, ")=", kLongestDeviceText);
    if (!typed.empty()) settings.SetDevice(typed);
  }
  screen.MoveCursor(screen_rows::kDestination, screen_columns::kAfterDestinationLabel);
  screen.WriteBlanks(ScreenModel::kColumns - 1 - screen_columns::kAfterDestinationLabel);
  screen.LineEnd();
  settings.deviceLabel = chosen;
  screen.MoveCursor(screen_rows::kDestination, screen_columns::kAfterDestinationLabel);
  // The row keeps to itself, its last column free: the next questions follow on the rows below.
  const int room = ScreenModel::kColumns - screen_columns::kAfterDestinationLabel -
                   static_cast<int>(settings.deviceLabel.size()) - 3;
  screen.Write("=" + settings.deviceLabel + "(" + FitByItsEnd(settings.device.text, room) + ")", true);
  return Stage::Page;
}

}  // namespace tenji
