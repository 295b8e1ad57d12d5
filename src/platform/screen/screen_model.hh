#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/display_profile.hh"

namespace tenji {

// One text cell. A double-byte Shift-JIS character occupies two cells: its lead byte and its
// trail byte.
struct ScreenCell {
  enum class Part : std::uint8_t { Single, Lead, Trail };
  std::uint8_t byte = ' ';
  Part part = Part::Single;
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const ScreenCell&) const = default;
};

// Where the cursor stands, including a wrap that is still pending after column 80, so that a
// widget that writes elsewhere can put the cursor back exactly as it found it.
struct CursorPlace {
  int row = 1;
  int column = 1;
  bool wrapPending = false;
  bool operator==(const CursorPlace&) const = default;
};

// The console as the program sees it: 80 columns of Shift-JIS text over a graphics plane, with
// a cursor, colours and a scrolling region. It is the whole truth of the screen; a terminal
// only shows it, and tests read it.
class ScreenModel {
 public:
  static constexpr int kColumns = 80;

  explicit ScreenModel(DisplayProfile profile = DisplayProfile::Vga480);

  // Mode 12: 30 text rows over 640x480 pixels; mode 0: 25 rows over 640x400.
  void SetScreenMode(int mode);
  int Mode() const { return mode_; }
  int Rows() const { return rows_; }
  int PixelWidth() const { return 640; }
  int PixelHeight() const { return pixelHeight_; }

  void MoveCursor(int row, int column);
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  CursorPlace Place() const { return {row_, column_, wrapPending_}; }
  void RestorePlace(const CursorPlace& place);

  // Text passing column 80 (or the text's right column) continues on the next row; a double-byte character never splits
  // across two rows. A line end moves to column 1 of the next row, scrolling the region when
  // the cursor stands on its bottom row.
  void Write(std::string_view sjis, bool lineEnd = false);
  void LineEnd();
  void WriteBlanks(int count);
  // Digits preceded by one blank, or by "-" when negative; optionally one blank after.
  void WriteNumber(int value, bool trailingBlank);

  // In mode 0 the text screen has a colour and a reverse attribute rather than two colours, so
  // a foreground-only request also ends reverse video (background 0); in mode 12 it keeps the
  // background.
  void SetColour(int foreground);
  void SetColours(int foreground, int background);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }

  // Clears all text and graphics, gives text the whole width again and puts the cursor at
  // row 1, column 1.
  void ClearScreen();
  // Text keeps to columns 1 to `column`: it wraps there, and line ends scroll only those
  // columns of the region, so that what stands right of them (a picture) is never covered.
  void SetTextRight(int column);
  int TextRight() const { return textRight_; }
  // Grows with every scroll of the region, so a writer can tell how far its text moved up.
  std::uint64_t Scrolls() const { return scrolls_; }
  void SetTextRegion(int top, int bottom);
  void ResetTextRegion();
  void ClearTextRegion();
  int RegionTop() const { return regionTop_; }
  int RegionBottom() const { return regionBottom_; }

  // Both corners included; pixels off the screen are ignored.
  void FillRect(int x1, int y1, int x2, int y2, int colour);
  // Called once per embossed dot, so it stays inline.
  void SetPixel(int x, int y, int colour) {
    if (x < 0 || x >= 640 || y < 0 || y >= pixelHeight_) return;
    MarkDrawn(x, y, x, y);
    pixels_[static_cast<std::size_t>(y * 640 + x)] = static_cast<std::uint8_t>(colour & 15);
    Touch();
  }
  std::uint8_t Pixel(int x, int y) const;

  // A position off the screen reads as a blank cell.
  const ScreenCell& Cell(int row, int column) const;
  // The bytes of one row (80 bytes, blanks included), for tests and rendering.
  std::string RowBytes(int row) const;
  // Row text with trailing blanks removed.
  std::string RowText(int row) const;

  // The console's bell: a key the widget cannot take. The terminal rings it at its next refresh.
  void Bell() {
    ++bells_;
    Touch();
  }
  std::uint64_t Bells() const { return bells_; }

  // Grows with every change, so a renderer can skip a refresh when nothing changed.
  std::uint64_t Generation() const { return generation_; }

 private:
  ScreenCell& At(int row, int column);
  void PutByte(std::uint8_t byte, ScreenCell::Part part);
  void ClearCellPair(int row, int column);
  void ScrollRegionUp();
  void BlankRow(int row, int lastColumn);
  void Touch() { ++generation_; }

  int mode_ = 12;
  int rows_ = 30;
  int pixelHeight_ = 480;
  int row_ = 1;
  int column_ = 1;
  bool wrapPending_ = false;
  int foreground_ = 7;
  int background_ = 0;
  int regionTop_ = 1;
  int regionBottom_ = 30;
  int textRight_ = kColumns;
  std::uint64_t scrolls_ = 0;
  std::vector<ScreenCell> cells_;
  std::vector<std::uint8_t> pixels_;
  // The box of pixels drawn since the plane was last cleared: clearing the screen for every
  // page then costs the preview sheet, not the whole plane.
  struct PixelBox {
    int left = 640, top = 0, right = -1, bottom = -1;
  } drawn_;
  void MarkDrawn(int left, int top, int right, int bottom) {
    if (drawn_.right < drawn_.left) {
      drawn_ = PixelBox{left, top, right, bottom};
      return;
    }
    if (left < drawn_.left) drawn_.left = left;
    if (top < drawn_.top) drawn_.top = top;
    if (right > drawn_.right) drawn_.right = right;
    if (bottom > drawn_.bottom) drawn_.bottom = bottom;
  }
  std::uint64_t generation_ = 0;
  std::uint64_t bells_ = 0;
};

}  // namespace tenji
