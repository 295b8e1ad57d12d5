#include "translate/text_decoding.hh"

#include <algorithm>
#include <cctype>

#include "translate/utf8_text.hh"

namespace tenji {
namespace {

constexpr std::size_t kPiece = 64 * 1024;

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
int ReadPiece(ReadableFile& file, std::uint64_t offset, std::size_t size, std::string& into) {
  into.resize(size);
  std::size_t got = 0;
  while (got < size) {
    ReadOutcome read = file.ReadAt(offset + got, into.data() + got, size - got);
    if (read.error != 0) return read.error;
    if (read.count == 0) break;
    got += read.count;
  }
  into.resize(got);
  return 0;
}

// "utf-16le" as "UTF16LE": names compared without case, hyphens and underscores.
std::string Squeezed(std::string_view name) {
  std::string squeezed;
  for (char c : name)
    if (c != '-' && c != '_') squeezed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return squeezed;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

}  // namespace

EncodingOutcome DetectTextEncoding(ReadableFile& file) {
  EncodingOutcome outcome;
  std::string piece;
  if ((outcome.error = ReadPiece(file, 0, 4, piece)) != 0) return outcome;
  if (piece.starts_with(kUtf8Mark)) return {{"UTF-8", 3}, 0};
  if (piece.starts_with(kUtf16LeMark)) return {{"UTF-16LE", 2}, 0};
  if (piece.starts_with(kUtf16BeMark)) return {{"UTF-16BE", 2}, 0};
  // UTF-8 unless bytes that are not outnumber its characters of more than one byte: Shift-JIS
  // text is hardly ever well-formed UTF-8, while a UTF-8 text with a damaged byte or two is
  // still read as UTF-8, the damaged bytes alone unreadable. A sequence cut by the end of a
  // piece is read again with the next.
  std::uint64_t at = 0;
  std::uint64_t multiByte = 0;
  std::uint64_t invalid = 0;
  for (;;) {
    if ((outcome.error = ReadPiece(file, at, kPiece, piece)) != 0) return outcome;
    const bool last = piece.size() < kPiece;
    std::size_t offset = 0;
    while (offset < piece.size()) {
      const Utf8Char c = Utf8CharAt(piece, offset);
      if (c.codePoint == kInvalidCodePoint) {
        if (!last && piece.size() - offset < 4) break;
        ++invalid;
      } else if (c.length > 1) {
        ++multiByte;
      }
      offset += c.length;
    }
    if (last) break;
    at += offset;
  }
  return {{invalid == 0 || multiByte > invalid ? "UTF-8" : "CP932", 0}, 0};
}

namespace {

bool IsTextControl(unsigned char byte) {
  return byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f';
}

// Well-formed in the encoding, with a character beyond ASCII and no stray control bytes.
bool LooksLikeUtf8Text(std::string_view start) {
  bool beyondAscii = false;
  for (std::size_t at = 0; at < start.size();) {
    const Utf8Char c = Utf8CharAt(start, at);
    if (c.codePoint == kInvalidCodePoint) return start.size() - at < 4 && beyondAscii;
    if (c.codePoint < 0x20 && !IsTextControl(static_cast<unsigned char>(c.codePoint))) return false;
    if (c.codePoint == 0x7F) return false;
    beyondAscii = beyondAscii || c.length > 1;
    at += c.length;
  }
  return beyondAscii;
}

bool LooksLikeShiftJisText(std::string_view start) {
  bool beyondAscii = false;
  for (std::size_t at = 0; at < start.size(); ++at) {
    const auto byte = static_cast<unsigned char>(start[at]);
    if (byte < 0x20 && !IsTextControl(byte)) return false;
    if (byte == 0x7F || byte == 0x80 || byte == 0xA0 || byte >= 0xFD) return false;
    if (byte >= 0xA1 && byte <= 0xDF) {  // half-width katakana
      beyondAscii = true;
      continue;
    }
    if (byte < 0x80) continue;
    if (at + 1 == start.size()) return beyondAscii;  // cut off after its first byte
    const auto trail = static_cast<unsigned char>(start[++at]);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
    beyondAscii = true;
  }
  return beyondAscii;
}

}  // namespace

bool LooksLikeText(std::string_view start) {
  if (start.starts_with(kUtf8Mark) || start.starts_with(kUtf16LeMark) ||
      start.starts_with(kUtf16BeMark))
    return true;
  return LooksLikeUtf8Text(start) || LooksLikeShiftJisText(start);
}

std::optional<EncodingOutcome> NamedTextEncoding(ReadableFile& file, std::string_view name) {
  std::string known(name);
  if (!TextConverter("UTF-8", known.c_str()).Usable()) return std::nullopt;
  EncodingOutcome outcome{{known, 0}, 0};
  std::string piece;
  if ((outcome.error = ReadPiece(file, 0, 4, piece)) != 0) return outcome;
  const std::string squeezed = Squeezed(name);
  if (squeezed == "UTF8" && piece.starts_with(kUtf8Mark)) outcome.encoding.textStart = 3;
  // A UTF-16 of no stated byte order takes it from its mark, else iconv's own (big-endian).
  if (squeezed == "UTF16" || squeezed == "UTF16LE" || squeezed == "UTF16BE") {
    if (squeezed != "UTF16BE" && piece.starts_with(kUtf16LeMark))
      outcome.encoding = {"UTF-16LE", 2};
    else if (squeezed != "UTF16LE" && piece.starts_with(kUtf16BeMark))
      outcome.encoding = {"UTF-16BE", 2};
    else if (squeezed == "UTF16")
      outcome.encoding.name = "UTF-16BE";
  }
  return outcome;
}

TextLineReader::TextLineReader(ReadableFile& file, const TextEncoding& encoding,
                               std::size_t longestPiece)
    : file_(file), position_(encoding.textStart), longestPiece_(std::max<std::size_t>(longestPiece, 16)) {
  const std::string squeezed = Squeezed(encoding.name);
  utf8_ = squeezed == "UTF8";
  if (squeezed.starts_with("UTF16") || squeezed.starts_with("UCS2")) unit_ = 2;
  if (squeezed.starts_with("UTF32") || squeezed.starts_with("UCS4")) unit_ = 4;
  bigEndian_ = !squeezed.ends_with("LE");
  if (!utf8_) converter_ = std::make_unique<TextConverter>("UTF-8", encoding.name.c_str());
  // The ideographic full stop in the text's encoding, where a long line is best cut.
  const std::string_view fullStop = "\xE3\x80\x82";
  if (utf8_)
    sentenceEnd_ = fullStop;
  else if (!TextConverter(encoding.name.c_str(), "UTF-8").Convert(fullStop, sentenceEnd_))
    sentenceEnd_.clear();
}

bool TextLineReader::Fill() {
  if (atEnd_ || error_ != 0) return false;
  buffer_.erase(0, start_);
  start_ = 0;
  std::string piece;
  error_ = ReadPiece(file_, position_, kPiece, piece);
  if (error_ != 0) return false;
  position_ += piece.size();
  if (piece.size() < kPiece) atEnd_ = true;
  buffer_ += piece;
  return true;
}

// The code unit at `offset` of the buffer as a number.
std::size_t TextLineReader::UnitAt(std::size_t offset) const {
  std::size_t value = 0;
  for (std::size_t k = 0; k < unit_; ++k) {
    const auto byte = static_cast<unsigned char>(buffer_[offset + (bigEndian_ ? k : unit_ - 1 - k)]);
    value = (value << 8) | byte;
  }
  return value;
}

bool TextLineReader::Next(DecodedLine& line) {
  // Enough of the text to find the line's end, or to know that it is too long to hold.
  while (buffer_.size() - start_ <= longestPiece_ + unit_ && Fill()) {
  }
  if (error_ != 0) return false;
  const std::size_t held = (buffer_.size() - start_) - (buffer_.size() - start_) % unit_;
  if (held == 0) return false;
  const std::size_t limit = start_ + std::min(held, longestPiece_);
  std::size_t take = std::string::npos;
  std::size_t endLength = 0;
  for (std::size_t at = start_; at < limit; at += unit_) {
    const std::size_t unit = UnitAt(at);
    if (unit != '\n' && unit != '\r') continue;
    take = at - start_;
    endLength = unit_;
    if (unit == '\r' && at + 2 * unit_ <= start_ + held && UnitAt(at + unit_) == '\n')
      endLength = 2 * unit_;
    break;
  }
  const bool whole = take != std::string::npos || held <= longestPiece_;
  if (take == std::string::npos && whole) {
    take = held;  // the last line, without a line end
  } else if (take == std::string::npos) {
    // A line too long to hold comes in pieces, cut after the last 。 of the piece's second half,
    // so that no word is cut, else where no character is split: after a byte below 0x40, which
    // Shift-JIS never uses inside a character, or before a UTF-8 lead byte.
    take = longestPiece_ - longestPiece_ % unit_;
    const std::string_view held(buffer_.data() + start_, take);
    std::size_t stop = sentenceEnd_.empty() ? std::string_view::npos : held.rfind(sentenceEnd_);
    while (stop != std::string_view::npos && stop % unit_ != 0 && stop > 0)
      stop = held.rfind(sentenceEnd_, stop - 1);
    if (stop != std::string_view::npos && stop % unit_ == 0 && stop >= take / 2) {
      take = stop + sentenceEnd_.size();
    } else if (unit_ == 1) {
      std::size_t cut = take;
      auto inside = [&](std::size_t at) {
        const auto byte = static_cast<unsigned char>(buffer_[start_ + at]);
        const auto before = static_cast<unsigned char>(buffer_[start_ + at - 1]);
        return utf8_ ? (byte & 0xC0) == 0x80 : before >= 0x40;
      };
      while (cut > take / 2 && inside(cut)) --cut;
      if (cut > take / 2) take = cut;
    } else if (unit_ == 2) {
      const std::size_t last = UnitAt(start_ + take - 2);
      if (last >= 0xD800 && last <= 0xDBFF) take -= 2;
    }
  }
  line = DecodedLine{};
  if (!inLongLine_) ++lineNumber_, nextColumn_ = 1;
  line.number = lineNumber_;
  line.continued = inLongLine_;
  line.firstColumn = nextColumn_;
  Decode(std::string_view(buffer_).substr(start_, take), line);
  start_ += take + (whole ? endLength : 0);
  inLongLine_ = !whole;
  nextColumn_ += Utf8Characters(line.text);
  return true;
}

void TextLineReader::Decode(std::string_view raw, DecodedLine& line) {
  const std::string_view kReplacement = "\xEF\xBF\xBD";
  auto undecodable = [&](std::string_view bytes) {
    line.undecodable.push_back({line.text.size(), std::string(bytes)});
    line.text += kReplacement;
  };
  if (utf8_) {
    if (IsValidUtf8(raw)) {
      line.text.assign(raw);
      return;
    }
    for (std::size_t at = 0; at < raw.size();) {
      const Utf8Char c = Utf8CharAt(raw, at);
      if (c.codePoint == kInvalidCodePoint)
        undecodable(raw.substr(at, 1));
      else
        line.text += raw.substr(at, c.length);
      at += c.length;
    }
    return;
  }
  if (converter_->Convert(raw, line.text)) return;
  // Character by character: the shortest run of code units that converts, up to four.
  line.text.clear();
  std::string converted;
  for (std::size_t at = 0; at < raw.size();) {
    std::size_t length = 0;
    for (std::size_t units = 1; units <= 4 && at + units * unit_ <= raw.size(); ++units) {
      if (converter_->Convert(raw.substr(at, units * unit_), converted)) {
        length = units * unit_;
        break;
      }
    }
    if (length == 0) {
      length = std::min(unit_, raw.size() - at);
      undecodable(raw.substr(at, length));
    } else {
      line.text += converted;
    }
    at += length;
  }
}

std::size_t Utf8Characters(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace tenji
