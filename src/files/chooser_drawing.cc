#include "files/chooser_drawing.hh"

#include "console/highlight.hh"
#include "platform/base/shift_jis.hh"
#include "platform/base/text_fit.hh"
#include "platform/screen/screen_layout.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

constexpr int kSlotWidth = 16;
// Between the range of entries and the keys, and between the keys and the name.
constexpr int kNameRowGap = 2;

const std::string& ParentText() {
  static const std::string text = ToShiftJis("<親ﾃﾞｨﾚｸﾄﾘｰ>");
  return text;
}

std::string ShownText(const std::string& name) {
  if (name == kParentEntry) return ParentText();
  if (IsDirectoryEntry(name)) return "<" + name.substr(0, name.size() - 1) + ">";
  return name;
}

std::string FullText(const ChooserEntry& entry) {
  if (entry.name == kParentEntry || entry.fullName.empty()) return ShownText(entry.name);
  if (IsDirectoryEntry(entry.name)) return "<" + entry.fullName + ">";
  return entry.fullName;
}

std::string RangeText(const ChooserState& state) {
  const int pages = PageCount(state);
  if (pages == 1) return {};
  const int page = PageOfSelection(state);
  // A folder of more entries than can be listed says that these are only the first of them.
  const std::string count = state.more ? ToShiftJis("最初の ") + std::to_string(state.entries.size()) + ToShiftJis(" 件")
                                       : std::to_string(state.entries.size()) + ToShiftJis("件");
  std::string text = std::to_string(FirstOnPage(state, page)) + "-" +
                     std::to_string(LastOnPage(state, page)) + " / " + count;
  text += std::string(kNameRowGap, ' ');
  if (page > 1) text += "PgUp";
  if (page > 1 && page < pages) text += ' ';
  if (page < pages) text += "PgDn";
  return text + std::string(kNameRowGap, ' ');
}

}  // namespace

void DrawEntry(Console& console, const ChooserState& state, int position, bool selected) {
  SetHighlight(console, selected ? HighlightState::Selected : HighlightState::Dim);
  const int slot = (position - 1) % state.pageSize;
  const int row = slot / kSlotsPerRow + screen_rows::kGridTop;
  const int column = (slot % kSlotsPerRow) * kSlotWidth + 1;
  console.screen.MoveCursor(row, column);
  console.screen.Write(ShownText(state.entries[static_cast<std::size_t>(position - 1)].name));
  SetHighlight(console, HighlightState::Normal);
}

void DrawPage(Console& console, const ChooserState& state) {
  const int page = PageOfSelection(state);
  for (int i = FirstOnPage(state, page); i <= LastOnPage(state, page); ++i)
    DrawEntry(console, state, i, false);
}

void DrawNameRow(Console& console, const ChooserState& state) {
  ClearNameRow(console);
  ScreenModel& screen = console.screen;
  const std::string range = RangeText(state);
  screen.MoveCursor(screen_rows::kQuestion, 1);
  screen.Write(range);
  // The last column stays free, so the cursor never waits to wrap at the row's end.
  const int room = ScreenModel::kColumns - 1 - static_cast<int>(range.size());
  screen.Write(FitByItsEnd(FullText(SelectedEntry(state)), room));
}

void ClearNameRow(Console& console) {
  ScreenModel& screen = console.screen;
  screen.MoveCursor(screen_rows::kQuestion, 1);
  screen.WriteBlanks(ScreenModel::kColumns - 1);
}

}  // namespace tenji
