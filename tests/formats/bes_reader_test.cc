#include "formats/bes_reader.hh"

#include <gtest/gtest.h>

#include "job/emboss.hh"
#include "platform/base/shift_jis.hh"
#include "job/job_page_sink.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::BesDocument;
using testing::Utf8;

std::string Codes(std::initializer_list<int> codes) {
  std::string bytes;
  for (int code : codes) bytes += static_cast<char>(code);
  return bytes;
}

std::string Int16(int value) {
  auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

// The plotter text of a cell from the cell geometry: origin (15 c, 33 l + 8), dot pitch 6.
std::string CellText(int column, int line, int cell) {
  const int dx[6] = {0, 0, 0, 6, 6, 6};
  const int dy[6] = {0, 6, 12, 0, 6, 12};
  std::string text;
  for (int dot = 0; dot < 6; ++dot) {
    if (!(cell & (1 << dot))) continue;
    DotPlacement placement = PlaceDot(static_cast<float>(15 * column + dx[dot]),
                                      static_cast<float>(33 * line + 8 + dy[dot]), 0);
    text += DotCommand(placement.plotterX, placement.plotterY).View();
  }
  return text;
}

// A BES document read on a serial line (a line end is CR alone). Keys that the indent
// question waits for are scripted; each wait records row 4 as the question stood.
struct PageReader : KeyInput, testing::JobRig {
  explicit PageReader(const std::string& bytes)
      : JobRig(bytes, "COM1:9600,N,8,1", DisplayProfile::Vga480, this) {}

  PageResult Read(std::uint32_t position = kBesFirstPagePosition, bool printIt = true) {
    JobContext job = Job();
    JobPageReading pages(job);
    PageResult result = ReadBesPage(pages.Reading(), position, printIt);
    plotter.Flush();
    return result;
  }
  // Only what reached the device: Read flushes, so an abandoned read shows what it had sent.
  const std::string& Stream() const { return sink.received; }

  std::string PollKey(const ScreenModel& shown) override { return keys.PollKey(shown); }
  std::string WaitKey(const ScreenModel& shown) override {
    questions.push_back(Utf8(shown.RowText(4)));
    return keys.WaitKey(shown);
  }

  std::vector<std::string> questions;
};

TEST(BesHeader, BothMarksMustMatchAndAreReportedAsRead) {
  PageReader good(BesDocument({}));
  EXPECT_TRUE(CheckBesHeader(good.document).valid);

  std::string other = BesDocument({});
  other.replace(21, 5, "53321");
  PageReader bad(other);
  HeaderCheck check = CheckBesHeader(bad.document);
  EXPECT_FALSE(check.valid);
  EXPECT_EQ(check.marksRead, "%BET400%53321");

  PageReader tiny("%BET4");
  check = CheckBesHeader(tiny.document);
  EXPECT_FALSE(check.valid);
  EXPECT_EQ(check.marksRead, std::string("%BET4\0\0\0\0\0\0\0\0", 13));
}

TEST(BesPage, LineCodesPlaceCellsAndEndOnlyLinesThatHoldCells) {
  PageReader reader(BesDocument({Codes({253, 160 + 1, 160 + 3, 253, 160 + 9})}));
  PageResult result = reader.Read();
  EXPECT_EQ(reader.Stream(), CellText(0, 0, 1) + CellText(1, 0, 3) + "\r" + CellText(0, 1, 9));
  EXPECT_EQ(result.nextPosition, kBesFirstPagePosition + 7);
  EXPECT_FALSE(result.aborted);
}

TEST(BesPage, CellsBeforeAnyLineCodeStandOnLineMinusOne) {
  PageReader reader(BesDocument({Codes({161})}));
  JobContext job = reader.WatchedJob();
  JobPageReading pages(job);
  ReadBesPage(pages.Reading(), kBesFirstPagePosition, true);
  EXPECT_EQ(reader.dots, (std::vector<testing::Dot>{{0.0f, -25.0f}}));
}

TEST(BesPage, IndentedLinesStartAtTheLineStartIndent) {
  // 246 162: indent 2. The first 254 opens line 0 at column 2; the second writes no line end
  // (column 2 is not beyond the indent) but still counts a line.
  PageReader reader(BesDocument({Codes({246, 162, 254, 254, 161, 254, 161})}));
  reader.Read();
  EXPECT_EQ(reader.Stream(), CellText(2, 1, 1) + "\r" + CellText(2, 2, 1));
}

TEST(BesPage, IndentValuesAreTheArgumentLess160AndLineEndIndentsMoveNothing) {
  struct IndentCase {
    std::string codes;
    int column;
    std::string before;  // an empty line opened at column 0 is beyond a negative indent
  };
  const IndentCase cases[] = {
      {Codes({246, 150, 254, 161}), -10, "\r"},
      {Codes({246, 255, 254, 161}), 95, ""},
      {Codes({245, 170, 254, 161}), 0, ""},
      {Codes({246, 162, 245, 170, 253, 161}), 0, ""},
  };
  for (const IndentCase& c : cases) {
    PageReader reader(BesDocument({c.codes}));
    reader.Read();
    EXPECT_EQ(reader.Stream(), c.before + CellText(c.column, 0, 1)) << "column " << c.column;
  }
}

TEST(BesPage, IgnoredCodesAreReadEachFollowedByAnAbortPoll) {
  std::string codes;
  for (int code = 0; code < 256; ++code)
    if (code < 160 || (code >= 224 && code <= 244) || (code >= 247 && code <= 251) || code == 255)
      codes += static_cast<char>(code);
  PageReader reader(BesDocument({codes}));
  reader.keys.pollKeys.assign(codes.size() + 1, "");
  PageResult result = reader.Read();
  EXPECT_EQ(reader.Stream(), "");
  EXPECT_EQ(reader.keys.pollKeys.size(), 1u);
  EXPECT_EQ(result.nextPosition, kBesFirstPagePosition + 2 + codes.size());
}

TEST(BesPage, AFigureBlockEndsTheLineAndTheTextPenIsSelectedAgain) {
  // A dot in pen 3, then text again in the job's pen.
  std::string dot = Int16(1) + Int16(3) + Int16(10) + Int16(20);
  dot.resize(32, '\0');
  std::string block = Codes({252}) + Int16(2) + dot + std::string(32, '\0');
  PageReader reader(BesDocument({Codes({253, 161}) + block + Codes({161})}));
  reader.settings.pen = Pen::Small;
  reader.Read();
  DotPlacement figureDot = PlaceDot(10, 20, 0);
  EXPECT_EQ(reader.Stream(), CellText(0, 0, 1) + "\rSP3;" +
                                 std::string(DotCommand(figureDot.plotterX, figureDot.plotterY).View()) +
                                 "\rSP2;" + CellText(1, 0, 1));
}

TEST(BesPage, AFigureBlockAsTheLastCodeEndsThePageAfterThePen) {
  std::string block = Codes({252}) + Int16(0);
  PageReader reader(BesDocument({Codes({253}) + block, Codes({161})}));
  PageResult result = reader.Read();
  EXPECT_EQ(reader.Stream(), "SP1;");
  EXPECT_EQ(result.nextPosition, kBesFirstPagePosition + 2 + 4);
}

TEST(BesPage, ABlockWithANegativeCountEndsThePage) {
  std::string block = Codes({252}) + Int16(-1);
  PageReader reader(BesDocument({Codes({253, 161}) + block + Codes({161, 161})}));
  PageResult result = reader.Read();
  EXPECT_EQ(reader.Stream(), CellText(0, 0, 1) + "\rSP1;");
  EXPECT_EQ(result.nextPosition, kBesFirstPagePosition + 2 + 2 + 3 + 2);
  EXPECT_FALSE(result.aborted);
}

TEST(BesPage, ASkippedPageReadsOnlyItsLength) {
  PageReader reader(BesDocument({Codes({253, 161, 246}), Codes({161})}));
  reader.keys.pollKeys = {"x"};
  PageResult result = reader.Read(kBesFirstPagePosition, false);
  EXPECT_EQ(result.nextPosition, kBesFirstPagePosition + 5);
  EXPECT_EQ(reader.Stream(), "");
  EXPECT_EQ(reader.keys.pollKeys.size(), 1u);
  EXPECT_EQ(reader.document.Position(), kBesFirstPagePosition + 2);
}

TEST(BesPage, ALengthOfZeroOrLessEndsTheDocumentAfterItsFirstCode) {
  for (int length : {0, 1, -5, -32768}) {
    std::string bytes = BesDocument({});
    bytes += Int16(length) + Codes({161, 161, 161});
    for (bool printIt : {true, false}) {
      PageReader reader(bytes);
      PageResult result = reader.Read(kBesFirstPagePosition, printIt);
      std::uint32_t expectedNext =
          length > 0 ? kBesFirstPagePosition + static_cast<std::uint32_t>(length)
                     : static_cast<std::uint32_t>(bytes.size());
      EXPECT_EQ(result.nextPosition, expectedNext) << length;
      EXPECT_EQ(reader.Stream(), printIt ? CellText(0, -1, 1) : "") << length;
    }
  }
}

TEST(BesPage, AJobEndsAtAPageOfLengthZero) {
  testing::MemoryPlatform memory;
  std::string bytes = BesDocument({Codes({253, 161})});
  // Its first code is still read and acted on, the second is not.
  bytes += Int16(0) + Codes({161, 163});
  bytes += Int16(4) + Codes({253, 169});
  memory.files.files["DOC.BES"] = bytes;
  JobSettings settings;
  settings.fileName = "DOC.BES";
  settings.format = DocumentFormat::Bes;
  settings.SetDevice("COM1:9600,N,8,1");
  PrintPlatform platform = memory.Platform();
  JobChannels channels;
  RunPrintJob(settings, platform, channels);
  CloseChannels(channels);
  EXPECT_EQ(memory.devices.received(), ";IN;SP1;" + CellText(0, 0, 1) + "AF;\r" +
                                           CellText(0, -1, 1) + "AF;\r");
}

TEST(BesPage, APageLongerThanTheFileEndsAtTheEndOfTheFile) {
  std::string bytes = BesDocument({});
  bytes += Int16(1000) + Codes({253, 161, 253});
  PageReader reader(bytes);
  reader.keys.pollKeys.assign(10, "");
  PageResult result = reader.Read();
  EXPECT_EQ(reader.Stream(), CellText(0, 0, 1) + "\r");
  EXPECT_EQ(reader.keys.pollKeys.size(), 7u);  // three codes, three polls
  EXPECT_EQ(result.nextPosition, kBesFirstPagePosition + 1000);
}

TEST(BesPage, ABlankCellAtAnOverflowingColumnReportsOverflow) {
  // Indent 95, then cells up to column 2185, whose origin 15 x 2185 does not fit 16 bits.
  std::string codes = Codes({246, 255, 254}) + std::string(2185 - 95, static_cast<char>(161)) +
                      Codes({160});
  PageReader reader(BesDocument({codes}));
  try {
    reader.Read();
    FAIL() << "no overflow reported";
  } catch (const JobAbandoned& abandoned) {
    EXPECT_EQ(abandoned.report.number, 6);
  }
}

struct IndentQuestion : ::testing::Test {
  static std::string Words() { return "行頭 行末"; }
};

TEST_F(IndentQuestion, TheAnswerDecidesWhichIndentTheValueIs) {
  struct AnswerCase {
    std::vector<std::string> keys;
    int column;  // where a line opened by 254 begins afterwards
  };
  const AnswerCase cases[] = {
      {{keys::kEnter}, 3},
      {{keys::kRight, keys::kEnter}, 0},
      {{keys::kEsc}, 0},
  };
  for (const AnswerCase& c : cases) {
    PageReader reader(BesDocument({Codes({246, 163, 254, 161})}));
    reader.settings.indentCheck = Answer::Yes;
    reader.keys.waitKeys.assign(c.keys.begin(), c.keys.end());
    reader.Read();
    EXPECT_EQ(reader.Stream(), CellText(c.column, 0, 1)) << "column " << c.column;
    EXPECT_TRUE(reader.keys.waitKeys.empty());
    // The question is cleared and the cursor put back at its start.
    EXPECT_EQ(reader.screen.RowText(4), "");
    EXPECT_EQ(reader.screen.CursorRow(), 4);
    EXPECT_EQ(reader.screen.CursorColumn(), 1);
  }
}

TEST_F(IndentQuestion, ShowsTheLineCountedFromOneAndTheValue) {
  PageReader reader(BesDocument({Codes({246, 163, 253, 253, 246, 150})}));
  reader.settings.indentCheck = Answer::Yes;
  reader.keys.waitKeys = {keys::kEnter, keys::kEnter};
  reader.Read();
  EXPECT_EQ(reader.questions,
            (std::vector<std::string>{" 0行目 3桁ｲﾝﾃﾞﾝﾄ=" + Words(), " 2行目-10桁ｲﾝﾃﾞﾝﾄ=" + Words()}));
}

TEST_F(IndentQuestion, AZeroIndentIsAskedOnlyWhenBothIndentsAreSet) {
  struct ZeroCase {
    std::string codes;
    std::size_t questions;
  };
  const ZeroCase cases[] = {
      {Codes({246, 160}), 0},
      {Codes({245, 163, 246, 160}), 0},
      {Codes({246, 162, 246, 160}), 1},  // start indent 2, end indent still 0: no question
      {Codes({246, 162, 245, 163, 246, 160}), 2},
  };
  for (const ZeroCase& c : cases) {
    PageReader reader(BesDocument({c.codes}));
    reader.settings.indentCheck = Answer::Yes;
    reader.keys.repeatWhenEmpty = {keys::kEnter};
    reader.Read();
    EXPECT_EQ(reader.questions.size(), c.questions) << c.questions;
  }
  // Asked nothing, the zero resets both indents: the line begins at column 0.
  PageReader reader(BesDocument({Codes({246, 162, 246, 160, 254, 161})}));
  reader.settings.indentCheck = Answer::Yes;
  reader.keys.waitKeys = {keys::kEnter};
  reader.Read();
  EXPECT_EQ(reader.Stream(), CellText(0, 0, 1));
}

TEST_F(IndentQuestion, AnArgumentPastTheEndOfTheFileReadsAsZero) {
  std::string bytes = BesDocument({});
  bytes += Int16(4) + Codes({246});
  PageReader reader(bytes);
  reader.settings.indentCheck = Answer::Yes;
  reader.keys.waitKeys = {keys::kEnter};
  reader.Read();
  EXPECT_EQ(reader.questions, (std::vector<std::string>{" 0行目-160桁ｲﾝﾃﾞﾝﾄ=" + Words()}));
}

TEST(BesPage, AnAbortConfirmedAfterACodeEndsThePage) {
  PageReader reader(BesDocument({Codes({253, 161, 161, 161})}));
  reader.keys.pollKeys = {"", "x"};
  reader.keys.waitKeys = {"y"};
  PageResult result = reader.Read();
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(reader.Stream(), CellText(0, 0, 1));
  EXPECT_EQ(result.nextPosition, kBesFirstPagePosition + 6);
}

TEST(BesPage, AnAbortInsideAFigureBlockEndsThePageWithoutAnotherPoll) {
  std::string dot = Int16(1) + Int16(0) + Int16(10) + Int16(20);
  dot.resize(32, '\0');
  std::string block = Codes({252}) + Int16(3) + dot + dot + std::string(32, '\0');
  PageReader reader(BesDocument({block + Codes({161})}));
  reader.keys.pollKeys = {"x", "", ""};
  reader.keys.waitKeys = {"y"};
  PageResult result = reader.Read();
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(reader.keys.pollKeys.size(), 2u);
  DotPlacement figureDot = PlaceDot(10, 20, 0);
  EXPECT_EQ(reader.Stream(),
            std::string(DotCommand(figureDot.plotterX, figureDot.plotterY).View()) + "\rSP1;");
}

}  // namespace
}  // namespace tenji
