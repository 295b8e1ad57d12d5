#include "formats/text_pages.hh"

#include <utility>

namespace tenji {

TextPageReader::TextPageReader(DocumentChannel& document, std::uint32_t firstPosition,
                               TextUnitDecoder decode, std::string unitsName)
    : document_(document),
      position_(firstPosition),
      decode_(std::move(decode)),
      unitsName_(std::move(unitsName)) {}

bool TextPageReader::NextPage(BraillePage& page) {
  page.lines.clear();
  if (ended_) return false;
  ++pageNumber_;
  const bool afterFormFeed = pageNumber_ > 1;
  BrailleLine line;
  bool lineOpen = false;
  bool anyCell = false;
  auto endLine = [&] {
    page.lines.push_back(std::move(line));
    line.clear();
    lineOpen = false;
  };
  for (;;) {
    TextUnit unit = decode_(document_, position_);
    switch (unit.kind) {
      case TextUnit::Cell:
        line.push_back(unit.cell);
        lineOpen = true;
        anyCell = true;
        break;
      case TextUnit::CarriageReturn: {
        // CR LF is one line end.
        std::uint32_t next = position_;
        if (decode_(document_, next).kind == TextUnit::LineFeed) position_ = next;
        endLine();
        break;
      }
      case TextUnit::LineFeed:
        endLine();
        break;
      case TextUnit::FormFeed: {
        if (lineOpen) endLine();
        std::uint32_t next = position_;
        TextUnit::Kind after = decode_(document_, next).kind;
        if (after == TextUnit::End || after == TextUnit::EndMark) ended_ = true;
        return true;
      }
      case TextUnit::Foreign:
        throw BrailleDocumentRefused(unit.foreignName + " at page " + std::to_string(pageNumber_) +
                                     ", line " + std::to_string(page.lines.size() + 1) +
                                     ", column " + std::to_string(line.size() + 1) + " is not " +
                                     unitsName_);
      case TextUnit::EndMark:
      case TextUnit::End:
        ended_ = true;
        if (lineOpen) endLine();
        // What follows the last form feed is a page only when it holds cells: the line ends
        // some producers put after it are not one.
        return !(afterFormFeed && !anyCell) && !(pageNumber_ == 1 && page.lines.empty());
    }
  }
}

}  // namespace tenji
