#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/io_interfaces.hh"
#include "platform/base/text_converter.hh"

namespace tenji {

// How the bytes of a text are read: an iconv name ("UTF-8", "UTF-16LE", "CP932", ...) and
// where the text begins (after a byte-order mark).
struct TextEncoding {
  std::string name;
  std::uint64_t textStart = 0;
};

struct EncodingOutcome {
  TextEncoding encoding;
  int error = 0;  // a read failure: the number of the message table
};

// The encoding of a text told from its bytes: UTF-8 after its byte-order mark, UTF-16 after
// one, UTF-8 when it is well-formed UTF-8 (or nearly: more characters of UTF-8 than bytes that
// are none), and else Shift-JIS as Windows writes it (code page 932). Reads the file once, a
// piece at a time.
EncodingOutcome DetectTextEncoding(ReadableFile& file);

// Whether the first bytes of a document read as a text to translate: after a byte-order mark of
// UTF-8 or UTF-16, or as well-formed UTF-8 or Shift-JIS that holds a character beyond ASCII (a
// text in Japanese) and no control bytes but tabs, line ends and form feeds. Braille documents
// in Braille ASCII are ASCII alone, so they are never taken for text. The last character may be
// cut off where `start` ends.
bool LooksLikeText(std::string_view start);

// The encoding `name` the user gave, with a byte-order mark of it skipped; nullopt when iconv
// does not know the name.
std::optional<EncodingOutcome> NamedTextEncoding(ReadableFile& file, std::string_view name);

// Bytes that are no character of the encoding, shown in the text as U+FFFD.
struct UndecodableBytes {
  std::size_t offset = 0;  // bytes into the line's text, where its U+FFFD is
  std::string bytes;
};

// One line of the text in UTF-8, without its line end (LF, CR LF or CR). A line longer than
// the reader holds at once comes in pieces, each but the first with `continued` set.
struct DecodedLine {
  std::string text;
  std::size_t number = 0;       // from 1
  std::size_t firstColumn = 1;  // the column of its first character, from 1
  bool continued = false;
  std::vector<UndecodableBytes> undecodable;
};

// Reads a text line by line in any encoding, holding only a piece of it at a time.
class TextLineReader {
 public:
  TextLineReader(ReadableFile& file, const TextEncoding& encoding,
                 std::size_t longestPiece = 64 * 1024);
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  // The next line; false at the end of the text or after a read failure (then error() says it).
  bool Next(DecodedLine& line);
  int error() const { return error_; }

 private:
  bool Fill();
  std::size_t UnitAt(std::size_t offset) const;
  void Decode(std::string_view raw, DecodedLine& line);

  ReadableFile& file_;
  std::uint64_t position_;
  std::size_t unit_ = 1;  // bytes a code unit: 2 for UTF-16, 4 for UTF-32
  bool bigEndian_ = false;
  bool utf8_ = false;
  std::unique_ptr<TextConverter> converter_;
  std::size_t longestPiece_;
  std::string sentenceEnd_;  // 。 as the text writes it; empty where it has none
  std::string buffer_;
  std::size_t start_ = 0;  // where the unread part of the buffer begins
  bool atEnd_ = false;
  int error_ = 0;
  std::size_t lineNumber_ = 0;
  std::size_t nextColumn_ = 1;
  bool inLongLine_ = false;
};

// The characters of a UTF-8 text (a byte that is no character counts as one).
std::size_t Utf8Characters(std::string_view text);

}  // namespace tenji
