#include "app/dialogue/settings_notice.hh"

#include "console/key_code.hh"
#include "platform/base/shift_jis.hh"
#include "platform/base/text_converter.hh"
#include "platform/base/text_fit.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

// The last column stays free, so that no row waits to wrap.
constexpr int kWidth = ScreenModel::kColumns - 1;
constexpr int kIndent = 2;

// Outside text (a path, a line of the file) for the screen; what Shift-JIS lacks becomes "?".
std::string Shown(const std::string& utf8) {
  return TextConverter("CP932", "UTF-8").ConvertReplacing(utf8, '?');
}

std::string Place(const SettingsProblem& problem) {
  if (problem.line == 0) return problem.file;
  return problem.file + ":" + std::to_string(problem.line);
}

}  // namespace

void ShowSettingsProblems(Console& console, const std::vector<SettingsProblem>& problems) {
  ScreenModel& screen = console.screen;
  screen.ClearScreen();
  screen.Write(ToShiftJis("設定ファイルに誤りがあります。誤りのある項目は組み込みの値を使います。"), true);
  screen.LineEnd();
  // Each problem takes two rows; the last two rows are kept for the key.
  const int room = (screen.Rows() - 4) / 2;
  int shown = 0;
  for (const SettingsProblem& problem : problems) {
    if (shown == room - 1 && static_cast<int>(problems.size()) > room) {
      screen.Write(ToShiftJis("ほかに " + std::to_string(problems.size() - shown) + " 件あります。"),
                   true);
      break;
    }
    std::string first = Place(problem);
    if (!problem.text.empty()) first += ": " + problem.text;
    screen.Write(FitByItsEnd(Shown(first), kWidth), true);
    screen.WriteBlanks(kIndent);
    screen.Write(FitByItsEnd(ToShiftJis(problem.reason), kWidth - kIndent), true);
    ++shown;
  }
  screen.LineEnd();
  screen.Write(ToShiftJis("ﾘﾀｰﾝｷｰで続けます。"));
  while (NextKey(console).code != keys::kEnter.code) {
  }
}

}  // namespace tenji
