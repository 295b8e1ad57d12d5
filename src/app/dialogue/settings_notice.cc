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
// Fewer columns than this left of a line behind its place, and the two are cut as one.
constexpr int kLeastOfTheLine = 12;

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
  screen.Write(ToShiftJis("設定に誤りがあります。誤りのある項目は前の設定か組み込みの値を使います。"), true);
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
    // The file and the line stay in sight; a long line is shown by its end behind them.
    std::string first = Shown(Place(problem));
    const int left = kWidth - static_cast<int>(first.size()) - 2;
    if (!problem.text.empty() && left >= kLeastOfTheLine)
      first += ": " + FitByItsEnd(Shown(problem.text), left);
    else if (!problem.text.empty())
      first += ": " + Shown(problem.text);
    screen.Write(FitByItsEnd(first, kWidth), true);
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
