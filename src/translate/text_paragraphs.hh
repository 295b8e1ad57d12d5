#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "translate/text_decoding.hh"

namespace tenji {

// A line and column of the text, both from 1; the column counts characters.
struct TextPlace {
  std::size_t line = 0;
  std::size_t column = 0;
};

// A paragraph of the text as one UTF-8 string: its lines joined, and where each came from.
struct TextParagraph {
  std::string text;
  // The paragraph before was cut at a line end to keep paragraphs within bounds, and this one
  // goes on from it: no new paragraph begins.
  bool continues = false;
  struct Piece {
    std::size_t offset = 0;  // bytes into `text`
    TextPlace place;         // of its first character
  };
  std::vector<Piece> pieces;
  std::vector<UndecodableBytes> undecodable;  // offsets into `text`

  TextPlace PlaceOf(std::size_t offset) const;
  // The bytes that could not be decoded where `text` has the U+FFFD at `offset`.
  const UndecodableBytes* UndecodableAt(std::size_t offset) const;
};

// Groups the lines of a text into paragraphs: a blank line ends one, and a line that begins
// with a blank (an ASCII or ideographic space, a tab) begins the next. The lines of a paragraph
// are joined without a line end, with a space where two Latin letters or digits would meet;
// the blanks that begin a paragraph are dropped, as its indent is the layout's. A
// paragraph longer than `longest` bytes is handed on at its next line end, the rest continuing
// it. With `lineByLine`, every line is a paragraph of its own, a blank one included.
class ParagraphReader {
 public:
  explicit ParagraphReader(TextLineReader& lines, bool lineByLine = false,
                           std::size_t longest = 16 * 1024);

  bool Next(TextParagraph& paragraph);
  int error() const { return lines_.error(); }

 private:
  void Append(const DecodedLine& line, TextParagraph& paragraph) const;
  bool TakeLine(DecodedLine& line);

  TextLineReader& lines_;
  bool lineByLine_;
  std::size_t longest_;
  std::optional<DecodedLine> pending_;
  bool continuing_ = false;
};

// A line of nothing but blanks: ASCII spaces, tabs, form feeds and ideographic spaces.
bool IsBlankLine(std::string_view text);

}  // namespace tenji
