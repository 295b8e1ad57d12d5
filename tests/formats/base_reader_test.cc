#include "formats/base_reader.hh"

#include <gtest/gtest.h>

#include "formats/braille_ascii.hh"
#include "job/emboss.hh"
#include "job/job_page_sink.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::BaseDocument;
using testing::JobRig;

// Counts the polls of the keyboard between two codes; never reports a key.
class CountingKeys : public KeyInput {
 public:
  std::string PollKey(const ScreenModel&) override {
    ++polls;
    return {};
  }
  std::string WaitKey(const ScreenModel&) override { throw ScriptExhausted{}; }
  int polls = 0;
};

using Expected = testing::ExpectedStream;

struct BaseFixture : ::testing::Test {
  PageResult Read(JobRig& rig, std::uint32_t position, bool printIt) {
    JobContext job = rig.Job();
    JobPageReading pages(job);
    return ReadBasePage(pages.Reading(), position, printIt);
  }
};

TEST_F(BaseFixture, TwoShortLinesAreTheWholeDocument) {
  std::string bytes = BaseDocument("AB\r\nC\r\n");
  JobRig rig(bytes, "COM1:9600,N,7,2");
  PageResult result = Read(rig, kBaseFirstPagePosition, true);
  EXPECT_EQ(rig.Stream(),
            "PA104,6826;PD;PU;"                     // A, dot 1 at (0, 0)
            "PA104,6612;PD;PU;PA182,6612;PD;PU;"    // B, dots 1 2 at (1, 0)
            "\r"
            "PA535,6826;PD;PU;PA535,6740;PD;PU;"    // C, dots 1 4 at (0, 1)
            "\r");
  // The page ends at the second CR: the LF after it is the file's last byte and stays unread.
  EXPECT_EQ(result.nextPosition, bytes.size());
  EXPECT_FALSE(result.aborted);
}

TEST_F(BaseFixture, EmptyLinesCountButWriteNoLineEnd) {
  JobRig rig(BaseDocument("A\r\r\rB\r\n"));
  Read(rig, kBaseFirstPagePosition, true);
  EXPECT_EQ(rig.Stream(), Expected().Cell(0, 0, 1).LineEnd().Cell(0, 3, 3).LineEnd().Stream());
}

TEST_F(BaseFixture, APageIsTwentyTwoLinesAndTheNextPageStartsAfterTheLast) {
  std::string text;
  for (int line = 0; line < 23; ++line) text += "A\r\n";
  std::string bytes = BaseDocument(text);
  JobRig rig(bytes);
  PageResult first = Read(rig, kBaseFirstPagePosition, true);
  Expected expected;
  for (int line = 0; line < 22; ++line) expected.Cell(0, line, 1).LineEnd();
  EXPECT_EQ(rig.Stream(), expected.Stream());
  // After the 22nd CR; the LF that follows belongs to the next page and is ignored there.
  EXPECT_EQ(first.nextPosition, kBaseFirstPagePosition + 22 * 3 - 1);

  rig.sink.received.clear();
  PageResult second = Read(rig, first.nextPosition, true);
  EXPECT_EQ(rig.Stream(), Expected().Cell(0, 0, 1).LineEnd().Stream());
  EXPECT_EQ(second.nextPosition, bytes.size());
}

TEST_F(BaseFixture, AnEndOfFileByteEndsThePageAndTheTextAfterItIsTheNextPage) {
  std::string bytes = BaseDocument("AB\x1a" "C\r\n");
  JobRig rig(bytes, "COM1:9600,N,7,2");
  PageResult first = Read(rig, kBaseFirstPagePosition, true);
  // No line end: the line was not ended by a CR.
  EXPECT_EQ(rig.Stream(), Expected("COM1:").Cell(0, 0, 1).Cell(1, 0, 3).Stream());
  EXPECT_EQ(first.nextPosition, kBaseFirstPagePosition + 3);
  rig.sink.received.clear();
  Read(rig, first.nextPosition, true);
  EXPECT_EQ(rig.Stream(), Expected("COM1:").Cell(0, 0, 9).LineEnd().Stream());
}

TEST_F(BaseFixture, BytesOutsideTheTableAreFullCellsAndTheBlankIsEmpty) {
  // a, tab, 128, 255, then a blank between two letters: the blank moves the column on.
  JobRig rig(BaseDocument(std::string("a\t\x80\xff") + "A B\r\n"));
  Read(rig, kBaseFirstPagePosition, true);
  EXPECT_EQ(rig.Stream(), Expected()
                              .Cell(0, 0, 63)
                              .Cell(1, 0, 63)
                              .Cell(2, 0, 63)
                              .Cell(3, 0, 63)
                              .Cell(4, 0, 1)
                              .Cell(6, 0, 3)
                              .LineEnd()
                              .Stream());
}

TEST(BrailleAsciiCell, EveryTableCharacterIsItsOwnPattern) {
  for (std::size_t k = 0; k < kBrailleAsciiTable.size(); ++k)
    EXPECT_EQ(BrailleAsciiCell(static_cast<std::uint8_t>(kBrailleAsciiTable[k])), k)
        << kBrailleAsciiTable[k];
  EXPECT_EQ(BrailleAsciiCell(' '), 0);
  EXPECT_EQ(BrailleAsciiCell('A'), 1);
  EXPECT_EQ(BrailleAsciiCell('1'), 2);
  EXPECT_EQ(BrailleAsciiCell('@'), 8);
  EXPECT_EQ(BrailleAsciiCell('"'), 16);
  EXPECT_EQ(BrailleAsciiCell('\\'), 51);
  EXPECT_EQ(BrailleAsciiCell('='), 63);
  int outside = 0;
  for (int byte = 0; byte < 256; ++byte)
    if (kBrailleAsciiTable.find(static_cast<char>(byte)) == std::string_view::npos) {
      ++outside;
      EXPECT_EQ(BrailleAsciiCell(static_cast<std::uint8_t>(byte)), 63) << byte;
    }
  EXPECT_EQ(outside, 256 - 64);  // the 64 characters are all different
}

TEST_F(BaseFixture, ALastLineWithoutCarriageReturnIsEmbossedWithoutLineEnd) {
  std::string bytes = BaseDocument("A\r\nBC");
  JobRig rig(bytes);
  PageResult result = Read(rig, kBaseFirstPagePosition, true);
  EXPECT_EQ(rig.Stream(), Expected().Cell(0, 0, 1).LineEnd().Cell(0, 1, 3).Cell(1, 1, 9).Stream());
  EXPECT_EQ(result.nextPosition, bytes.size() + 1);  // past the last byte, never beyond it
}

TEST_F(BaseFixture, ATextOfNothingEndsThePageAtOnce) {
  std::string bytes = BaseDocument("");
  JobRig rig(bytes);
  PageResult result = Read(rig, kBaseFirstPagePosition, true);
  EXPECT_EQ(rig.Stream(), "");
  EXPECT_EQ(result.nextPosition, kBaseFirstPagePosition);
}

TEST_F(BaseFixture, SkippingWritesNothingButPollsAfterEveryByteThatDoesNotEndThePage) {
  const struct {
    const char* text;
    int polls;
  } cases[] = {
      {"AB\r\nC\r\n", 5},      // A B CR LF C; the second CR ends the page (file used up)
      {"AB\x1a" "C", 2},       // the end-of-file byte ends the page
      {"A\r\nB", 4},           // A CR LF B, then the end of the file
  };
  for (const auto& c : cases) {
    for (bool printIt : {false, true}) {
      CountingKeys keys;
      JobRig rig(BaseDocument(c.text), "LPT1:", DisplayProfile::Vga480, &keys);
      JobContext job = rig.Job();
      JobPageReading pages(job);
      ReadBasePage(pages.Reading(), kBaseFirstPagePosition, printIt);
      EXPECT_EQ(keys.polls, c.polls) << c.text << " printIt " << printIt;
      if (!printIt) {
        EXPECT_EQ(rig.Stream(), "") << c.text;
      }
    }
  }
}

TEST_F(BaseFixture, SkippingEndsWhereEmbossingEnds) {
  std::string text;
  for (int line = 0; line < 30; ++line) text += "AB\tc\r\n";
  text += "\x1a" "Z\r\n";
  std::string bytes = BaseDocument(text);
  for (std::uint32_t position = kBaseFirstPagePosition; position < bytes.size();) {
    JobRig skipping(bytes);
    JobRig embossing(bytes);
    PageResult skipped = Read(skipping, position, false);
    PageResult embossed = Read(embossing, position, true);
    EXPECT_EQ(skipped.nextPosition, embossed.nextPosition);
    ASSERT_GT(embossed.nextPosition, position);
    position = embossed.nextPosition;
  }
}

TEST_F(BaseFixture, ALineLongerThanTheSheetOverflowsWhereItsOriginNoLongerFits) {
  // Column 2185 has the origin 15 x 2185 = 32775: the 16-bit product does not fit.
  std::string bytes = BaseDocument(std::string(2185, ' ') + "A\n");
  JobRig rig(bytes);
  EXPECT_THROW(Read(rig, kBaseFirstPagePosition, true), JobAbandoned);
  ASSERT_EQ(rig.recorder.reports.size(), 1u);
  EXPECT_EQ(rig.recorder.reports[0].number, 6);

  JobRig fits(BaseDocument(std::string(2184, ' ') + "A"));
  Read(fits, kBaseFirstPagePosition, true);
  EXPECT_EQ(fits.Stream(), Expected().Cell(2184, 0, 1).Stream());
}

TEST(CheckBaseHeader, TheMarkMustBe3222AtPosition509) {
  const struct {
    std::string bytes;
    bool valid;
    std::string markRead;
  } cases[] = {
      {BaseDocument(""), true, "3222"},
      {BaseDocument("text"), true, "3222"},
      {std::string(508, ' ') + "3223  ", false, "3223"},
      {std::string(508, ' ') + "4222  ", false, "4222"},
      {std::string(508, ' ') + "32\x01" "2  ", false, std::string("32\x01" "2")},
      {std::string(508, '\0') + "3222", true, "3222"},            // exactly 512 bytes
      {std::string(508, ' ') + "322", false, std::string("322\0", 4)},  // 511 bytes
      {std::string(509, ' '), false, std::string(" \0\0\0", 4)},
      {"", false, std::string(4, '\0')},
  };
  for (const auto& c : cases) {
    testing::MemoryFile file(c.bytes);
    ErrorTrap trap = [](const ErrorReport& report) { throw JobAbandoned{report}; };
    DocumentChannel document(file, trap);
    HeaderCheck check = CheckBaseHeader(document);
    EXPECT_EQ(check.valid, c.valid) << c.bytes.size();
    EXPECT_EQ(check.marksRead, c.markRead) << c.bytes.size();
  }
}

}  // namespace
}  // namespace tenji
