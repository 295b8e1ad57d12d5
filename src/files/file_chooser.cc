#include "files/file_chooser.hh"

#include <optional>

#include "console/highlight.hh"
#include "console/key_code.hh"
#include "files/directory_search.hh"
#include "platform/base/display_profile.hh"
#include "platform/base/dos_names.hh"
#include "platform/base/shift_jis.hh"
#include "platform/screen/screen_model.hh"

namespace tenji {
namespace {

constexpr int kGridTop = 6;
constexpr int kSlotWidth = 16;
constexpr int kSlotsPerRow = 5;
constexpr int kPathRow = 5;
constexpr int kPathColumn = 12;
constexpr int kAfterDriveColumn = 14;

struct GridLimits {
  int entries;
  int bottomRow;
};

GridLimits LimitsFor(DisplayProfile profile) {
  return profile == DisplayProfile::Vga480 ? GridLimits{125, 30} : GridLimits{100, 25};
}

bool HasMarker(const std::string& entry) {
  return !entry.empty() && entry.back() == kDirectoryMarker;
}

bool IsDocumentName(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  return tail == ".BES" || tail == ".BSE";
}

bool ComesAfter(const std::string& a, const std::string& b) {
  std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x > y;
  }
  return a.size() > b.size();
}

// One pass of the chooser from its first listing. Empty when the trap asked for the whole
// call again.
std::optional<std::string> ChooseOnce(Console& console, DiskServices& disks, const ErrorTrap& trap,
                                      const std::string& drive, std::string& directory,
                                      std::int16_t& selectionIndex) {
  ScreenModel& screen = console.screen;
  const GridLimits limits = LimitsFor(console.profile);
  std::vector<std::string> names;
  SearchRecord record;
  std::string lastLeftDirectory;

  for (;;) {
    if (directory.empty()) directory = "\\";
    if (!EndsWithBackslash(directory)) directory += '\\';
    screen.MoveCursor(kPathRow, kPathColumn);
    screen.WriteBlanks(69);
    screen.MoveCursor(kPathRow, kPathColumn);
    screen.Write(drive + directory, true);

    std::string current = drive + directory;
    if (current.size() != 3) current.pop_back();
    if (int error = disks.ChangeDirectory(current); error != 0) {
      trap(ErrorReport{error, false});
      return std::nullopt;
    }

    const std::string pattern = drive + directory + "*.*";
    names.clear();
    int count = 0;
    SearchKind kind = SearchKind::First;
    while (count < limits.entries && DirectorySearch(disks, kind, pattern, record) == 0) {
      kind = SearchKind::Next;
      bool isDirectory = (record.attribute & kDirectoryAttribute) != 0;
      if (!(isDirectory && record.name != ".") && !IsDocumentName(record.name)) continue;
      ++count;
      names.push_back(isDirectory ? record.name + kDirectoryMarker : record.name);
    }

    if (count == 0) {
      directory.clear();
      return std::string();
    }
    SortNames(names, count);
    if (selectionIndex > count || selectionIndex < 0) selectionIndex = 0;
    int firstFile = 0;
    for (int i = 1; i <= count; ++i) {
      const std::string& entry = names[static_cast<std::size_t>(i - 1)];
      DrawEntry(console, i, entry, false);
      if (selectionIndex == 0 && !lastLeftDirectory.empty() &&
          entry == lastLeftDirectory + kDirectoryMarker)
        selectionIndex = static_cast<std::int16_t>(i);
      if (firstFile == 0 && !HasMarker(entry)) firstFile = i;
    }
    if (selectionIndex == 0)
      selectionIndex = static_cast<std::int16_t>(firstFile != 0 ? firstFile : 1);

    auto entryAt = [&names](int position) -> const std::string& {
      return names[static_cast<std::size_t>(position - 1)];
    };
    for (;;) {
      DrawEntry(console, selectionIndex, entryAt(selectionIndex), true);
      int code = NextKey(console).code;
      DrawEntry(console, selectionIndex, entryAt(selectionIndex), false);
      // Inside a subdirectory the parent entry stands first, and Esc goes up to it.
      if (code == keys::kEsc.code && names.front() == kParentEntry) {
        selectionIndex = 1;
        code = keys::kEnter.code;
      }
      screen.SetTextRegion(kGridTop, limits.bottomRow);
      if (code == keys::kEnter.code) break;
      switch (code) {
        case keys::kEsc.code:
          screen.ClearTextRegion();
          screen.ResetTextRegion();
          screen.MoveCursor(kPathRow, kAfterDriveColumn);
          screen.WriteBlanks(67);
          return std::string();
        case keys::kRight.code:
          if (selectionIndex < count) ++selectionIndex;
          break;
        case keys::kLeft.code:
          if (selectionIndex > 1) --selectionIndex;
          break;
        case keys::kUp.code:
          if (selectionIndex > kSlotsPerRow) selectionIndex -= kSlotsPerRow;
          break;
        case keys::kDown.code:
          if (selectionIndex + kSlotsPerRow <= count) selectionIndex += kSlotsPerRow;
          break;
        default:
          break;
      }
    }

    screen.ClearTextRegion();
    screen.ResetTextRegion();
    std::string entry = entryAt(selectionIndex);
    if (!HasMarker(entry)) {
      screen.MoveCursor(kPathRow, kAfterDriveColumn);
      screen.Write(directory + entry, true);
      return entry;
    }
    entry.pop_back();
    selectionIndex = 0;
    if (entry == "..") {
      ParentOfDirectory up = ParentDirectory(directory);
      lastLeftDirectory = up.left;
      directory = up.parent;
    } else {
      directory += entry + "\\";
      lastLeftDirectory.clear();
    }
  }
}

}  // namespace

std::string FileChooser(Console& console, DiskServices& disks, const ErrorTrap& trap,
                        const std::string& drive, std::string& directory,
                        std::int16_t& selectionIndex) {
  for (;;) {
    std::optional<std::string> chosen =
        ChooseOnce(console, disks, trap, drive, directory, selectionIndex);
    if (chosen) return *chosen;
  }
}

void DrawEntry(Console& console, int position, const std::string& entry, bool selected) {
  static const std::string kParentText = ToShiftJis("<親ﾃﾞｨﾚｸﾄﾘｰ>");
  SetHighlight(console, selected ? HighlightState::Selected : HighlightState::Dim);
  int row = (position - 1) / kSlotsPerRow + kGridTop;
  int column = ((position - 1) % kSlotsPerRow) * kSlotWidth + 1;
  console.screen.MoveCursor(row, column);
  if (entry == kParentEntry) {
    console.screen.Write(kParentText);
  } else if (HasMarker(entry)) {
    console.screen.Write("<" + entry.substr(0, entry.size() - 1) + ">");
  } else {
    console.screen.Write(entry);
  }
  SetHighlight(console, HighlightState::Normal);
}

void SortNames(std::vector<std::string>& names, int count) {
  // Positions are 1-based as in the gap walk; names[p - 1] holds position p.
  for (int gap = count / 2; gap > 0; gap /= 2) {
    for (int i = gap; i <= count - 1; ++i) {
      for (int j = i - gap + 1; j >= 1; j -= gap) {
        std::string& lower = names[static_cast<std::size_t>(j - 1)];
        std::string& upper = names[static_cast<std::size_t>(j - 1 + gap)];
        if (!ComesAfter(lower, upper)) break;
        lower.swap(upper);
      }
    }
  }
}

ParentOfDirectory ParentDirectory(const std::string& directory) {
  const std::size_t length = directory.size();
  std::string mask;
  for (std::size_t i = 1; i < length;) {
    auto byte = static_cast<unsigned char>(directory[i - 1]);
    if ((byte >= 128 && byte < 160) || byte >= 224) {
      mask += "  ";
      i += 2;
    } else if (byte == '\\') {
      mask += '\\';
      i += 1;
    } else {
      mask += ' ';
      i += 1;
    }
  }
  std::size_t k = mask.find_last_not_of(' ');
  k = k == std::string::npos ? 0 : k + 1;
  // A text without a "\" before its end has no parent but the root.
  if (k == 0 || k > length) return {"\\", length > 2 ? directory.substr(1, length - 2) : ""};
  std::string left = k + 1 <= length - 1 ? directory.substr(k, length - 1 - k) : std::string();
  return {directory.substr(0, k), left};
}

}  // namespace tenji
