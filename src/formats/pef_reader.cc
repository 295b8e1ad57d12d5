#include "formats/pef_reader.hh"

#include <libxml/xmlreader.h>

#include <charconv>
#include <cstring>
#include <optional>

#include "formats/unicode_braille.hh"

namespace tenji {
namespace {

// libxml2 pulls the document through this, piece by piece, so only a window of it is held.
struct FileInput {
  ReadableFile& file;
  std::uint64_t offset = 0;
  int error = 0;
};

int ReadInput(void* context, char* into, int size) {
  auto* input = static_cast<FileInput*>(context);
  ReadOutcome outcome = input->file.ReadAt(input->offset, into, static_cast<std::size_t>(size));
  if (outcome.error != 0) {
    input->error = outcome.error;
    return -1;
  }
  input->offset += outcome.count;
  return static_cast<int>(outcome.count);
}

int CloseInput(void*) { return 0; }

std::string_view Text(const xmlChar* text) {
  return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

class PefPageReader final : public BraillePageReader {
 public:
  PefPageReader(ReadableFile& file, const ErrorTrap& trap,
                std::function<void(const std::string&)> notice)
      : input_{file}, trap_(trap), notice_(std::move(notice)) {
    // No network, no external entities or DTDs: a document names nothing else to be opened.
    reader_ = xmlReaderForIO(ReadInput, CloseInput, &input_, nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (reader_ == nullptr) throw BrailleDocumentRefused("the XML parser could not be started");
    xmlTextReaderSetStructuredErrorHandler(reader_, &PefPageReader::NoteError, this);
  }
  ~PefPageReader() override { xmlFreeTextReader(reader_); }
  PefPageReader(const PefPageReader&) = delete;
  PefPageReader& operator=(const PefPageReader&) = delete;

  bool NextPage(BraillePage& page) override {
    page.lines.clear();
    for (;;) {
      if (!Read()) {
        if (pages_ == 0) throw BrailleDocumentRefused("not a PEF document: it holds no page");
        return false;
      }
      if (xmlTextReaderNodeType(reader_) != XML_READER_TYPE_ELEMENT) continue;
      const int depth = xmlTextReaderDepth(reader_);
      const std::string_view space = Text(xmlTextReaderConstNamespaceUri(reader_));
      const std::string_view name = Text(xmlTextReaderConstLocalName(reader_));
      if (!rootSeen_) {
        rootSeen_ = true;
        if (space != kPefNamespace || name != "pef")
          throw BrailleDocumentRefused(
              "not a PEF document: its root element is " + std::string(name) +
              (space.empty() ? " without a namespace" : " of the namespace " + std::string(space)) +
              ", not pef of " + std::string(kPefNamespace));
        continue;
      }
      if (space != kPefNamespace) {
        SkipElement();
        continue;
      }
      const bool empty = xmlTextReaderIsEmptyElement(reader_) == 1;
      if (name == "volume") {
        volumeGap_ = RowGap(0);
        NoteDuplex();
      } else if (name == "section") {
        sectionGap_ = RowGap(volumeGap_);
        NoteDuplex();
      } else if (name == "page") {
        ++pages_;
        pageGap_ = RowGap(sectionGap_);
        if (!empty) ReadPage(page, depth);
        return true;
      }
    }
  }

 private:
  static void NoteError(void* context, xmlError* error) {
    auto* self = static_cast<PefPageReader*>(context);
    if (error == nullptr || !self->error_.empty() || error->level < XML_ERR_ERROR) return;
    std::string message = error->message != nullptr ? error->message : "malformed XML";
    while (!message.empty() && message.back() == '\n') message.pop_back();
    self->error_ = "not a PEF document: line " + std::to_string(error->line) + ": " + message;
  }

  bool Read() {
    const int result = xmlTextReaderRead(reader_);
    if (result == 1) return true;
    if (input_.error != 0) {
      // The parser cannot take up a piece again, so a retry would not mend it.
      trap_(ErrorReport{input_.error, false});
      throw BrailleDocumentRefused("the document could not be read to its end");
    }
    if (result < 0 || !error_.empty())
      throw BrailleDocumentRefused(error_.empty() ? "not a PEF document: malformed XML" : error_);
    if (!rootSeen_) throw BrailleDocumentRefused("not a PEF document: it holds no element");
    return false;
  }

  // Past the element at the reader and all it holds.
  void SkipElement() {
    if (xmlTextReaderIsEmptyElement(reader_) == 1) return;
    const int depth = xmlTextReaderDepth(reader_);
    while (Read()) {
      if (xmlTextReaderNodeType(reader_) == XML_READER_TYPE_END_ELEMENT &&
          xmlTextReaderDepth(reader_) == depth)
        return;
    }
  }

  std::optional<std::string> Attribute(const char* name) {
    xmlChar* value = xmlTextReaderGetAttribute(reader_, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
  }

  // The row gap the element at the reader sets, or the one it inherits.
  int RowGap(int inherited) {
    std::optional<std::string> text = Attribute("rowgap");
    if (!text) return inherited;
    int gap = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), gap);
    if (error != std::errc() || end != text->data() + text->size() || gap < 0)
      throw BrailleDocumentRefused("not a PEF document: page " + std::to_string(pages_ + 1) +
                                   " has the row gap \"" + *text + "\", not a whole number");
    return gap;
  }

  void NoteDuplex() {
    if (duplexNoted_ || Attribute("duplex") != "true") return;
    duplexNoted_ = true;
    notice_("the document is made for both sides of the paper; every page is embossed on a sheet "
            "of its own");
  }

  // Empty lines for a row gap of `gap` dot heights; four make one row.
  std::size_t GapLines(int gap) {
    if (gap % 4 != 0 && !roundingNoted_) {
      roundingNoted_ = true;
      notice_("row gaps that are not whole rows (the first on page " + std::to_string(pages_) +
              ") are rounded to whole empty lines");
    }
    return static_cast<std::size_t>((gap + 2) / 4);
  }

  void ReadPage(BraillePage& page, int pageDepth) {
    while (Read()) {
      const int type = xmlTextReaderNodeType(reader_);
      if (type == XML_READER_TYPE_END_ELEMENT && xmlTextReaderDepth(reader_) == pageDepth) return;
      if (type != XML_READER_TYPE_ELEMENT) continue;
      if (Text(xmlTextReaderConstNamespaceUri(reader_)) != kPefNamespace ||
          Text(xmlTextReaderConstLocalName(reader_)) != "row") {
        SkipElement();
        continue;
      }
      const int gap = RowGap(pageGap_);
      page.lines.emplace_back();
      if (xmlTextReaderIsEmptyElement(reader_) != 1) ReadRow(page.lines.back(), page.lines.size());
      page.lines.resize(page.lines.size() + GapLines(gap));
    }
  }

  void ReadRow(BrailleLine& line, std::size_t rowNumber) {
    const int rowDepth = xmlTextReaderDepth(reader_);
    while (Read()) {
      const int type = xmlTextReaderNodeType(reader_);
      if (type == XML_READER_TYPE_END_ELEMENT && xmlTextReaderDepth(reader_) == rowDepth) return;
      if (type == XML_READER_TYPE_ELEMENT) {
        SkipElement();
      } else if (type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA ||
                 type == XML_READER_TYPE_WHITESPACE ||
                 type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) {
        AppendCells(line, Text(xmlTextReaderConstValue(reader_)), rowNumber);
      }
    }
  }

  void AppendCells(BrailleLine& line, std::string_view utf8, std::size_t rowNumber) {
    // libxml2 hands the text as well-formed UTF-8.
    std::size_t i = 0;
    while (i < utf8.size()) {
      auto byte = static_cast<unsigned char>(utf8[i]);
      std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      char32_t character = length == 1 ? byte : byte & (0x7F >> length);
      for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
        character = (character << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      if (!IsBraillePattern(character))
        throw BrailleDocumentRefused("not a PEF document: row " + std::to_string(rowNumber) +
                                     " of page " + std::to_string(pages_) + " holds " +
                                     CodePointName(character) + ", which is not a braille cell");
      line.push_back(static_cast<BrailleCell>(character - kFirstBraillePattern));
      i += length;
    }
  }

  FileInput input_;
  const ErrorTrap& trap_;
  std::function<void(const std::string&)> notice_;
  xmlTextReaderPtr reader_ = nullptr;
  std::string error_;
  bool rootSeen_ = false;
  int pages_ = 0;
  int volumeGap_ = 0;
  int sectionGap_ = 0;
  int pageGap_ = 0;
  bool duplexNoted_ = false;
  bool roundingNoted_ = false;
};

// The first bytes as text: UTF-16 loses its zero bytes, which is enough to find a name in it.
std::string AsNarrowText(std::string_view bytes) {
  const bool wide = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (!wide) return std::string(bytes);
  std::string text;
  for (char byte : bytes)
    if (byte != '\0') text += byte;
  return text;
}

}  // namespace

std::unique_ptr<BraillePageReader> OpenPefReader(ReadableFile& file, const ErrorTrap& trap,
                                                 std::function<void(const std::string&)> notice) {
  return std::make_unique<PefPageReader>(file, trap, std::move(notice));
}

bool LooksLikePef(std::string_view bytes) {
  std::string text = AsNarrowText(bytes);
  const std::size_t start = text.find('<');
  return start != std::string::npos && text.find(kPefNamespace) != std::string::npos &&
         text.find("pef") != std::string::npos;
}

}  // namespace tenji
