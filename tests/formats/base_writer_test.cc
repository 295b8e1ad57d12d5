#include "formats/base_writer.hh"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/base_reader.hh"
#include "formats/page_cells.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::MemoryFile;
using testing::MemorySink;
using testing::SlowSink;

// Reads every page of a BASE document as the job does: from the first page position until the
// position reaches the file's length.
std::vector<BraillePage> ReadBack(const std::string& bytes) {
  MemoryFile file(bytes);
  testing::RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  DocumentChannel document(file, trap);
  PageCellRecorder cells;
  PageReading reading{document, trap, cells};
  std::vector<BraillePage> pages;
  std::uint32_t position = kBaseFirstPagePosition;
  for (;;) {
    cells.Clear();
    position = ReadBasePage(reading, position, true).nextPosition;
    pages.push_back(cells.page);
    if (position >= document.Length()) break;
  }
  return pages;
}

// The cells a reader can see: empty lines at a page's end leave no trace.
BraillePage Visible(BraillePage page) {
  while (!page.lines.empty() && page.lines.back().empty()) page.lines.pop_back();
  return page;
}

std::string Written(const std::vector<BraillePage>& pages) {
  MemorySink sink;
  BaseDocumentWriter writer(sink);
  for (const BraillePage& page : pages) writer.WritePage(page);
  writer.Finish();
  return sink.received;
}

BraillePage Lines(int count, BrailleLine line) {
  return BraillePage{std::vector<BrailleLine>(static_cast<std::size_t>(count), line)};
}

TEST(BaseDocumentWriter, HeaderCarriesTheMarkAndCellsAreBrailleAscii) {
  std::string bytes = Written({BraillePage{{{1, 3, 0, 63}, {9}}}});
  ASSERT_EQ(bytes.size(), 514u + 6 + 3 + 1);
  EXPECT_EQ(bytes.substr(508, 4), "3222");
  EXPECT_EQ(bytes.substr(514), "AB =\r\nC\r\n\x1a");
}

TEST(BaseDocumentWriter, PagesReadBackWithTheSameCells) {
  BrailleLine everyCell;
  for (int cell = 0; cell < 64; ++cell) everyCell.push_back(static_cast<BrailleCell>(cell));
  const std::vector<std::vector<BraillePage>> documents = {
      {BraillePage{{{1, 2}, {}, {0, 0, 7}}}},
      {BraillePage{{everyCell}}, BraillePage{{{63}}}},
      // Full pages need no mark; a short or empty page after them still starts a sheet.
      {Lines(22, {1}), Lines(22, {2}), BraillePage{}, Lines(3, {4}), Lines(22, {5})},
      // Empty pages anywhere, also last, also after a short page.
      {BraillePage{}, Lines(1, {1}), BraillePage{}, BraillePage{}},
      {Lines(21, {0, 1}), Lines(22, {})},
  };
  for (const auto& pages : documents) {
    std::vector<BraillePage> expected;
    for (const BraillePage& page : pages) expected.push_back(Visible(page));
    std::vector<BraillePage> read = ReadBack(Written(pages));
    for (BraillePage& page : read) page = Visible(page);
    EXPECT_EQ(read, expected) << "document of " << pages.size() << " pages";
  }
}

TEST(BaseDocumentWriter, APageLongerThanTheSheetGoesOnOnTheNextSheet) {
  BraillePage tall = Lines(30, {1});
  std::vector<BraillePage> read = ReadBack(Written({tall, Lines(1, {2})}));
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], Lines(22, {1}));
  EXPECT_EQ(read[1], Lines(8, {1}));
  EXPECT_EQ(read[2], Lines(1, {2}));
}

TEST(BaseDocumentWriter, EightDotCellsLoseDotsSevenAndEight) {
  EXPECT_EQ(Written({BraillePage{{{0xc1}}}}).substr(514), "A\r\n\x1a");
}

TEST(BaseDocumentWriter, APacedDeviceIsOfferedTheRestAndAFailureIsThrown) {
  SlowSink slow(7);
  BaseDocumentWriter writer(slow);
  writer.WritePage(Lines(40, {1, 2, 3}));
  writer.Finish();
  EXPECT_EQ(slow.received, Written({Lines(40, {1, 2, 3})}));

  MemorySink failing;
  failing.failures.push_back({100, 27});
  BaseDocumentWriter broken(failing);
  broken.WritePage(Lines(1, {1}));
  try {
    broken.Finish();
    FAIL() << "no failure reported";
  } catch (const DocumentWriteFailed& failure) {
    EXPECT_EQ(failure.error, 27);
  }
}

}  // namespace
}  // namespace tenji
