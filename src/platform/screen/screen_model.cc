#include "platform/screen/screen_model.hh"

#include <algorithm>

#include "platform/base/shift_jis.hh"

namespace tenji {

ScreenModel::ScreenModel(DisplayProfile profile) {
  SetScreenMode(profile == DisplayProfile::Vga480 ? 12 : 0);
}

void ScreenModel::SetScreenMode(int mode) {
  mode_ = mode == 12 ? 12 : 0;
  rows_ = mode_ == 12 ? 30 : 25;
  pixelHeight_ = mode_ == 12 ? 480 : 400;
  cells_.assign(static_cast<std::size_t>(rows_ * kColumns), ScreenCell{});
  pixels_.assign(static_cast<std::size_t>(640 * pixelHeight_), 0);
  drawn_ = PixelBox{};
  regionTop_ = 1;
  regionBottom_ = rows_;
  textRight_ = kColumns;
  row_ = 1;
  column_ = 1;
  wrapPending_ = false;
  Touch();
}

ScreenCell& ScreenModel::At(int row, int column) {
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

const ScreenCell& ScreenModel::Cell(int row, int column) const {
  static const ScreenCell kOffScreen{};
  if (row < 1 || row > rows_ || column < 1 || column > kColumns) return kOffScreen;
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

void ScreenModel::MoveCursor(int row, int column) {
  row_ = std::clamp(row, 1, rows_);
  column_ = std::clamp(column, 1, kColumns);
  wrapPending_ = false;
  Touch();
}

void ScreenModel::RestorePlace(const CursorPlace& place) {
  MoveCursor(place.row, place.column);
  wrapPending_ = place.wrapPending && column_ == textRight_;
}

void ScreenModel::ScrollRegionUp() {
  for (int r = regionTop_; r < regionBottom_; ++r)
    for (int c = 1; c <= textRight_; ++c) At(r, c) = At(r + 1, c);
  BlankRow(regionBottom_, textRight_);
  ++scrolls_;
}

void ScreenModel::BlankRow(int row, int lastColumn) {
  for (int c = 1; c <= lastColumn; ++c)
    At(row, c) = ScreenCell{' ', ScreenCell::Part::Single, static_cast<std::uint8_t>(foreground_),
                            static_cast<std::uint8_t>(background_)};
  // A double-byte character cut by the text's right edge loses its other half too.
  if (lastColumn < kColumns && At(row, lastColumn + 1).part == ScreenCell::Part::Trail) {
    At(row, lastColumn + 1).byte = ' ';
    At(row, lastColumn + 1).part = ScreenCell::Part::Single;
  }
}

void ScreenModel::LineEnd() {
  wrapPending_ = false;
  column_ = 1;
  if (row_ == regionBottom_) {
    ScrollRegionUp();
  } else if (row_ < rows_) {
    ++row_;
  }
  Touch();
}

// Writing over half of a double-byte character leaves its other half as a blank.
void ScreenModel::ClearCellPair(int row, int column) {
  ScreenCell& cell = At(row, column);
  if (cell.part == ScreenCell::Part::Lead && column < kColumns) {
    At(row, column + 1).byte = ' ';
    At(row, column + 1).part = ScreenCell::Part::Single;
  } else if (cell.part == ScreenCell::Part::Trail && column > 1) {
    At(row, column - 1).byte = ' ';
    At(row, column - 1).part = ScreenCell::Part::Single;
  }
}

void ScreenModel::PutByte(std::uint8_t byte, ScreenCell::Part part) {
  ClearCellPair(row_, column_);
  At(row_, column_) = ScreenCell{byte, part, static_cast<std::uint8_t>(foreground_),
                                 static_cast<std::uint8_t>(background_)};
  if (column_ >= textRight_) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void ScreenModel::Write(std::string_view sjis, bool lineEnd) {
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    auto byte = static_cast<std::uint8_t>(sjis[i]);
    bool doubleByte = IsShiftJisLeadByte(byte) && i + 1 < sjis.size();
    if (wrapPending_ || (doubleByte && column_ >= textRight_)) LineEnd();
    if (doubleByte) {
      PutByte(byte, ScreenCell::Part::Lead);
      PutByte(static_cast<std::uint8_t>(sjis[++i]), ScreenCell::Part::Trail);
    } else {
      PutByte(byte, ScreenCell::Part::Single);
    }
  }
  if (lineEnd) LineEnd();
  Touch();
}

void ScreenModel::WriteBlanks(int count) {
  if (count > 0) Write(std::string(static_cast<std::size_t>(count), ' '));
}

void ScreenModel::WriteNumber(int value, bool trailingBlank) {
  std::string text = value < 0 ? std::to_string(value) : " " + std::to_string(value);
  if (trailingBlank) text += ' ';
  Write(text);
}

void ScreenModel::SetColour(int foreground) {
  foreground_ = foreground & 15;
  if (mode_ == 0) background_ = 0;
  Touch();
}

void ScreenModel::SetColours(int foreground, int background) {
  foreground_ = foreground & 15;
  background_ = background & 15;
  Touch();
}

void ScreenModel::ClearScreen() {
  for (int r = 1; r <= rows_; ++r) BlankRow(r, kColumns);
  textRight_ = kColumns;
  for (int y = drawn_.top; y <= drawn_.bottom; ++y) {
    auto rowStart = pixels_.begin() + y * 640;
    std::fill(rowStart + drawn_.left, rowStart + drawn_.right + 1, std::uint8_t{0});
  }
  drawn_ = PixelBox{};
  row_ = 1;
  column_ = 1;
  wrapPending_ = false;
  Touch();
}

void ScreenModel::SetTextRegion(int top, int bottom) {
  top = std::clamp(top, 1, rows_);
  bottom = std::clamp(bottom, 1, rows_);
  if (top > bottom) return;
  regionTop_ = top;
  regionBottom_ = bottom;
  Touch();
}

void ScreenModel::ResetTextRegion() {
  regionTop_ = 1;
  regionBottom_ = rows_;
  Touch();
}

void ScreenModel::ClearTextRegion() {
  for (int r = regionTop_; r <= regionBottom_; ++r) BlankRow(r, textRight_);
  Touch();
}

void ScreenModel::SetTextRight(int column) {
  textRight_ = std::clamp(column, 2, kColumns);
  if (column_ > textRight_) wrapPending_ = false;
  Touch();
}

void ScreenModel::FillRect(int x1, int y1, int x2, int y2, int colour) {
  int left = std::max(0, std::min(x1, x2));
  int right = std::min(639, std::max(x1, x2));
  int top = std::max(0, std::min(y1, y2));
  int bottom = std::min(pixelHeight_ - 1, std::max(y1, y2));
  if (left > right || top > bottom) return;
  MarkDrawn(left, top, right, bottom);
  const auto value = static_cast<std::uint8_t>(colour & 15);
  for (int y = top; y <= bottom; ++y) {
    auto rowStart = pixels_.begin() + y * 640;
    std::fill(rowStart + left, rowStart + right + 1, value);
  }
  Touch();
}

std::uint8_t ScreenModel::Pixel(int x, int y) const {
  if (x < 0 || x >= 640 || y < 0 || y >= pixelHeight_) return 0;
  return pixels_[static_cast<std::size_t>(y * 640 + x)];
}

std::string ScreenModel::RowBytes(int row) const {
  std::string bytes;
  bytes.reserve(kColumns);
  for (int c = 1; c <= kColumns; ++c) bytes += static_cast<char>(Cell(row, c).byte);
  return bytes;
}

std::string ScreenModel::RowText(int row) const {
  std::string bytes = RowBytes(row);
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return bytes;
}

}  // namespace tenji
