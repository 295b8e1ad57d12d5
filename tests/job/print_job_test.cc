#include "app/dialogue/operator_questions.hh"
#include "app/dialogue/screen_preview.hh"
#include "job/print_job.hh"

#include <gtest/gtest.h>

#include "formats/base_reader.hh"
#include "platform/base/shift_jis.hh"
#include "support/memory_platform.hh"
#include "support/sheet_reading.hh"

namespace tenji {
namespace {

using testing::BaseDocument;
using testing::ExpectedStream;
using testing::MemoryPlatform;
using testing::Utf8;

constexpr const char* kSerial = "COM1:9600,N,7,2";
const std::string kDot1 = "PA104,6826;PD;PU;";  // cell A at column 0, line 0

// A page per letter, each ended by the end-of-file byte: page k holds its letter at (0, 0).
std::string PagesOf(std::string_view letters) {
  std::string text;
  for (char letter : letters) {
    text += letter;
    text += '\x1a';
  }
  return BaseDocument(text);
}

// What the screen showed while a page was read: the first poll of the keyboard on each page
// takes a picture of the status rows and the cursor.
struct ScreenPicture {
  std::string rows[4];
  int cursorRow = 0;
};
class PicturingKeys : public KeyInput {
 public:
  std::string PollKey(const ScreenModel& screen) override {
    ScreenPicture picture;
    for (int row = 1; row <= 4; ++row) picture.rows[row - 1] = screen.RowBytes(row);
    picture.cursorRow = screen.CursorRow();
    if (pictures.empty() || pictures.back().rows[2] != picture.rows[2] ||
        pictures.back().rows[1] != picture.rows[1])
      pictures.push_back(picture);
    return {};
  }
  std::string WaitKey(const ScreenModel&) override { throw ScriptExhausted{}; }
  std::vector<ScreenPicture> pictures;
};

struct Visit {
  int copy, page;
  bool printIt;
  bool operator==(const Visit&) const = default;
};

struct JobFixture : ::testing::Test {
  JobFixture() {
    settings.fileName = "DOC.BSE";
    settings.format = DocumentFormat::Base;
    settings.SetDevice(kSerial);
  }
  // Runs the job and closes its channels, as the end prompt does; returns the stream.
  std::string Run(MemoryPlatform& on) {
    PrintPlatform platform = on.Platform();
    platform.pageObserver = [&](int copy, int page, bool printIt) {
      visits.push_back({copy, page, printIt});
    };
    JobChannels channels;
    try {
      RunPrintJob(settings, platform, channels);
    } catch (const JobAbandoned&) {
      abandoned = true;
    }
    CloseChannels(channels);
    return on.devices.received();
  }
  std::string Run(const std::string& document) {
    memory.files.files["DOC.BSE"] = document;
    return Run(memory);
  }

  JobSettings settings;
  MemoryPlatform memory;
  std::vector<Visit> visits;
  bool abandoned = false;
};

TEST_F(JobFixture, ThreePagesTwoCopies) {
  settings.copies = 2;
  std::string copy = ";IN;SP1;" + ExpectedStream(kSerial).Cell(0, 0, 1).Text("AF;").LineEnd()
                                          .Cell(0, 0, 3).Text("AF;").LineEnd()
                                          .Cell(0, 0, 9).Text("AF;").LineEnd().Stream();
  EXPECT_EQ(Run(PagesOf("ABC")), copy + copy);
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, true}, {1, 2, true}, {1, 3, true},
                                        {2, 1, true}, {2, 2, true}, {2, 3, true}}));
  EXPECT_EQ(memory.devices.openedTexts, std::vector<std::string>{kSerial});
}

TEST_F(JobFixture, StartTwoEndThreeOfFivePages) {
  settings.startPage = 2;
  settings.endPage = 3;
  settings.pen = Pen::Large;
  EXPECT_EQ(Run(PagesOf("ABCDE")), ";IN;SP3;" + ExpectedStream(kSerial)
                                                    .Cell(0, 0, 3).Text("AF;").LineEnd()
                                                    .Cell(0, 0, 9).Text("AF;").LineEnd()
                                                    .Stream());
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, false}, {1, 2, true}, {1, 3, true}}));
}

TEST_F(JobFixture, EndPageEqualToStartPageIsOnePagePerCopy) {
  settings.startPage = 2;
  settings.endPage = 2;
  settings.copies = 2;
  std::string copy = ";IN;SP1;" + ExpectedStream(kSerial).Cell(0, 0, 3).Text("AF;").LineEnd().Stream();
  EXPECT_EQ(Run(PagesOf("ABC")), copy + copy);
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, false}, {1, 2, true}, {2, 1, false}, {2, 2, true}}));
}

TEST_F(JobFixture, AStartPageBeyondTheLastPageWritesNothingAtAll) {
  settings.startPage = 4;
  settings.copies = 2;
  EXPECT_EQ(Run(PagesOf("ABC")), "");
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, false}, {1, 2, false}, {1, 3, false},
                                        {2, 1, false}, {2, 2, false}, {2, 3, false}}));
}

TEST_F(JobFixture, TheParallelLineWidthCountsAcrossPagesAndCopies) {
  settings.SetDevice("LPT1:");
  settings.copies = 2;
  std::string stream = Run(PagesOf("======"));
  // One continuous stream through one channel, broken every 80 characters since the last CR.
  ExpectedStream expected("LPT1:");
  for (int copy = 0; copy < 2; ++copy) {
    expected.Text(";IN;SP1;");
    for (int page = 0; page < 6; ++page) expected.Cell(0, 0, 63).Text("AF;").LineEnd();
  }
  EXPECT_EQ(stream, expected.Stream());
  std::size_t start = 0;
  for (std::size_t end; (end = stream.find("\r\n", start)) != std::string::npos; start = end + 2)
    EXPECT_LE(end - start, 80u);
  int lineEnds = 0;
  for (std::size_t at = 0; (at = stream.find("\r\n", at)) != std::string::npos; at += 2) ++lineEnds;
  EXPECT_GT(lineEnds, 12) << "forced breaks besides the twelve page ends";
}

TEST_F(JobFixture, StatusRowsOfEveryPageIncludingSkippedOnes) {
  PicturingKeys keys;
  Console console{memory.screen, keys, DisplayProfile::Vga480};
  OperatorQuestions questions(console, memory.trap);
  ScreenPreview preview(console);
  memory.files.files["DOC.BSE"] = PagesOf("ABC");
  settings.startPage = 2;
  settings.copies = 2;
  PrintPlatform platform{memory.files, memory.devices, questions, memory.trap, &preview, {}, {}};
  JobChannels channels;
  RunPrintJob(settings, platform, channels);
  CloseChannels(channels);

  const std::string file = ToShiftJis("ファイル名=") + "DOC.BSE";
  ASSERT_EQ(keys.pictures.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const ScreenPicture& picture = keys.pictures[static_cast<std::size_t>(i)];
    std::string copy = ToShiftJis("部数=") + " " + std::to_string(i / 3 + 1) + " ";
    std::string page = ToShiftJis("ページ=") + " " + std::to_string(i % 3 + 1) + " ";
    EXPECT_EQ(picture.rows[0], file + std::string(80 - file.size(), ' ')) << i;
    EXPECT_EQ(picture.rows[1], copy + std::string(80 - copy.size(), ' ')) << Utf8(picture.rows[1]);
    EXPECT_EQ(picture.rows[2], page + std::string(80 - page.size(), ' ')) << Utf8(picture.rows[2]);
    EXPECT_EQ(picture.rows[3], std::string(80, ' '));
    EXPECT_EQ(picture.cursorRow, 4) << "the status ends with a line end";
  }
}

TEST_F(JobFixture, TheScreenDeviceInAnyCaseGetsAnEmptyLineAfterTheStatus) {
  for (const char* device : {"SCRN:", "scrn:", "Scrn:", "LPT1:"}) {
    PicturingKeys keys;
    Console console{memory.screen, keys, DisplayProfile::Vga480};
    OperatorQuestions questions(console, memory.trap);
    ScreenPreview preview(console);
    memory.files.files["DOC.BSE"] = PagesOf("A");
    settings.SetDevice(device);
    PrintPlatform platform{memory.files, memory.devices, questions, memory.trap, &preview, {}, {}};
    JobChannels channels;
    RunPrintJob(settings, platform, channels);
    CloseChannels(channels);
    ASSERT_EQ(keys.pictures.size(), 1u);
    EXPECT_EQ(keys.pictures[0].cursorRow, std::string(device) == "LPT1:" ? 4 : 5) << device;
    EXPECT_EQ(keys.pictures[0].rows[3], std::string(80, ' ')) << device;
  }
}

TEST_F(JobFixture, TheSheetStandsFramedAtTheRightEdgeInBothProfiles) {
  for (DisplayProfile profile : {DisplayProfile::Vga480, DisplayProfile::Line400}) {
    MemoryPlatform platform(profile);
    platform.files.files["DOC.BSE"] = BaseDocument(" A\r\n");  // dot 1 at column 1
    visits.clear();
    Run(platform);
    const ScreenModel& screen = platform.screen;
    EXPECT_EQ(testing::SheetCell(screen, 1, 0), 1);
    EXPECT_EQ(testing::SheetCell(screen, 0, 0), 0);
    // The frame: the right half of column 48 beside every line, the row above and below.
    for (int row = 2; row <= 23; ++row) EXPECT_NE(screen.Pixel(47 * 8 + 5, (row - 1) * 16 + 1), 0);
    EXPECT_NE(screen.Pixel(79 * 8 + 1, 0 * 16 + 13), 0);
    EXPECT_NE(screen.Pixel(79 * 8 + 5, 23 * 16 + 1), 0);
    // Nothing of it left of the frame, where the texts are.
    for (int x = 0; x < 47 * 8; ++x)
      for (int y = 0; y < screen.PixelHeight(); y += 3) ASSERT_EQ(screen.Pixel(x, y), 0) << x << "," << y;
    EXPECT_EQ(screen.TextRight(), 47);
  }
}

TEST_F(JobFixture, ATextPageReadsOnTheSheetAsOnPaperWhateverTheMargin) {
  for (int margin : {0, 10}) {
    settings.leftMargin = static_cast<std::int16_t>(margin);
    Run(BaseDocument("ABC\r\n#A\r\n\r\n  =\r\n"));
    const std::vector<std::string> rows = testing::SheetRows(memory.screen);
    std::string blank;
    for (int i = 0; i < 29; ++i) blank += "⠀";
    EXPECT_EQ(rows[0], "⠁⠃⠉" + blank) << margin;
    EXPECT_EQ(rows[1], "⠼⠁⠀" + blank) << margin;
    EXPECT_EQ(rows[2], "⠀⠀⠀" + blank) << margin;
    EXPECT_EQ(rows[3], "⠀⠀⠿" + blank) << margin;
  }
}

TEST_F(JobFixture, APageNumberBeyond32767IsAnOverflow) {
  // 32769 pages of one end-of-file byte each; only the last of the 16-bit pages is printed.
  settings.startPage = 32767;
  EXPECT_EQ(Run(BaseDocument(std::string(32769, '\x1a'))), ";IN;SP1;AF;\r");
  EXPECT_TRUE(abandoned);
  ASSERT_EQ(memory.recorder.reports.size(), 1u);
  EXPECT_EQ(memory.recorder.reports[0].number, 6);
}

TEST_F(JobFixture, AMissingDocumentIsReportedBeforeTheDeviceIsOpened) {
  EXPECT_EQ(Run(memory), "");
  EXPECT_TRUE(abandoned);
  ASSERT_EQ(memory.recorder.reports.size(), 1u);
  EXPECT_EQ(memory.recorder.reports[0].number, 53);
  EXPECT_TRUE(memory.devices.openedTexts.empty());
  EXPECT_TRUE(visits.empty());
}

TEST_F(JobFixture, RetriedOpensRunTheSameOpenAgain) {
  memory.files.openFailures = {71, 53};
  memory.devices.openFailures = {68};
  memory.recorder.retries = 3;
  std::string stream = Run(PagesOf("A"));
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(stream, ";IN;SP1;" + kDot1 + "AF;\r");
  ASSERT_EQ(memory.recorder.reports.size(), 3u);
  EXPECT_EQ(memory.recorder.reports[0].number, 71);
  EXPECT_EQ(memory.recorder.reports[1].number, 53);
  EXPECT_EQ(memory.recorder.reports[2].number, 68);
  EXPECT_EQ(memory.files.opens, 4);  // two failed, the check and the channel
  EXPECT_EQ(memory.devices.openedTexts.size(), 2u);
}

TEST_F(JobFixture, AFailedReadIsRetriedAndTheJobGoesOn) {
  std::string clean = Run(PagesOf("ABC"));
  MemoryPlatform failing;
  failing.files.files["DOC.BSE"] = PagesOf("ABC");
  failing.files.readFailures = {57, 72};
  failing.recorder.retries = 2;
  EXPECT_EQ(Run(failing), clean);
  ASSERT_EQ(failing.recorder.reports.size(), 2u);
  EXPECT_EQ(failing.recorder.reports[0].number, 57);
  EXPECT_EQ(failing.recorder.reports[1].number, 72);
}

TEST_F(JobFixture, RetryAfterAPartlyAcceptedWriteLosesNothingAndSendsNothingTwice) {
  settings.copies = 2;
  std::string clean = Run(PagesOf("ABC"));
  for (std::size_t accepted : {std::size_t{0}, std::size_t{1}, std::size_t{12}, std::size_t{30}}) {
    MemoryPlatform failing;
    failing.files.files["DOC.BSE"] = PagesOf("ABC");
    failing.devices.failures = {{accepted, 27}};  // paper out
    failing.recorder.retries = 1;
    EXPECT_EQ(Run(failing), clean) << accepted;
    ASSERT_EQ(failing.recorder.reports.size(), 1u);
    EXPECT_EQ(failing.recorder.reports[0].number, 27);
  }
}

TEST_F(JobFixture, AnAbandonedWriteKeepsWhatTheDeviceTookAndNothingMore) {
  memory.devices.failures = {{11, 25}};
  EXPECT_EQ(Run(PagesOf("ABC")), ";IN;SP1;PA1");
  EXPECT_TRUE(abandoned);
  EXPECT_EQ(visits.size(), 1u);
}

TEST_F(JobFixture, AnAbandonedJobKeepsTheStreamWrittenBeforeTheError) {
  // Page 2 starts with B, then its line runs past the last 16-bit cell origin.
  std::string stream = Run(BaseDocument("A\x1a" "B" + std::string(2184, ' ') + "C\r\n"));
  EXPECT_TRUE(abandoned);
  ASSERT_EQ(memory.recorder.reports.size(), 1u);
  EXPECT_EQ(memory.recorder.reports[0].number, 6);
  EXPECT_EQ(stream, ";IN;SP1;" + ExpectedStream(kSerial)
                                     .Cell(0, 0, 1).Text("AF;").LineEnd()
                                     .Cell(0, 0, 3)
                                     .Stream());
}

TEST_F(JobFixture, TheConsoleShowsThePlotterTextAsItComesAFileGetsABufferPerPage) {
  settings.SetDevice("SCRN:");
  std::string expected = ";IN;SP1;" + ExpectedStream("SCRN:")
                                          .Cell(0, 0, 1).Text("AF;").LineEnd()
                                          .Cell(0, 0, 3).Text("AF;").LineEnd()
                                          .Stream();
  EXPECT_EQ(Run(PagesOf("AB")), expected);
  // ";IN;" "SP1;", one dot, "AF;", line end; two dots, "AF;", line end.
  EXPECT_EQ(memory.devices.writes(), 9);

  MemoryPlatform converter;
  converter.files.files["DOC.BSE"] = PagesOf("AB");
  PrintPlatform platform = converter.Platform();
  platform.screenDeviceIsConsole = false;
  JobChannels channels;
  RunPrintJob(settings, platform, channels);
  CloseChannels(channels);
  EXPECT_EQ(converter.devices.received(), expected);
  EXPECT_EQ(converter.devices.writes(), 2);
}

// A key at the given poll of the job (1-based) and Yes to the question it raises.
void AbortAtPoll(MemoryPlatform& memory, int poll) {
  memory.keys.pollKeys.assign(static_cast<std::size_t>(poll - 1), std::string());
  memory.keys.pollKeys.push_back(" ");
  memory.keys.waitKeys = {"y"};
}

TEST_F(JobFixture, AnAbortOnTheLastPageOfTheFirstOfThreeCopiesEndsTheJobAfterItsPageAdvance) {
  settings.copies = 3;
  AbortAtPoll(memory, 3);  // one poll per page: after A, after B, after C
  EXPECT_EQ(Run(PagesOf("ABC")), ";IN;SP1;" + ExpectedStream(kSerial)
                                                   .Cell(0, 0, 1).Text("AF;").LineEnd()
                                                   .Cell(0, 0, 3).Text("AF;").LineEnd()
                                                   .Cell(0, 0, 9).Text("AF;").LineEnd()
                                                   .Stream());
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, true}, {1, 2, true}, {1, 3, true}}));
  EXPECT_FALSE(abandoned);
  EXPECT_TRUE(memory.keys.waitKeys.empty());
}

TEST_F(JobFixture, AnAbortBeforeTheEndPageEndsTheJobAfterThatPage) {
  settings.endPage = 4;
  settings.copies = 2;
  AbortAtPoll(memory, 2);
  // The cells of a page after the abort point are not embossed: the page stops at the question.
  EXPECT_EQ(Run(PagesOf("ABCDE")), ";IN;SP1;" + ExpectedStream(kSerial)
                                                     .Cell(0, 0, 1).Text("AF;").LineEnd()
                                                     .Cell(0, 0, 3).Text("AF;").LineEnd()
                                                     .Stream());
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, true}, {1, 2, true}}));
}

TEST_F(JobFixture, AnAbortInsideALineStopsAtOnceWithoutTheLineEnd) {
  AbortAtPoll(memory, 2);
  EXPECT_EQ(Run(BaseDocument("AB=\r\n")), ";IN;SP1;" + ExpectedStream(kSerial)
                                                        .Cell(0, 0, 1).Cell(1, 0, 3)
                                                        .Text("AF;").LineEnd()
                                                        .Stream());
}

TEST_F(JobFixture, AnAbortBeforeTheFirstDotOfAPageAdvancesNoBlankSheet) {
  AbortAtPoll(memory, 2);  // after A, then after the blank that begins page 2
  EXPECT_EQ(Run(BaseDocument("A\x1a B\x1a")), ";IN;SP1;" + ExpectedStream(kSerial)
                                                            .Cell(0, 0, 1).Text("AF;").LineEnd()
                                                            .Stream());
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, true}, {1, 2, true}}));
}

TEST_F(JobFixture, AnAbortWhileSkippingWritesNothing) {
  settings.startPage = 3;
  AbortAtPoll(memory, 1);
  EXPECT_EQ(Run(PagesOf("ABC")), "");
  EXPECT_EQ(visits, (std::vector<Visit>{{1, 1, false}}));
}

TEST_F(JobFixture, AnsweringNoLetsTheJobGoOn) {
  std::string clean = Run(PagesOf("ABC"));
  MemoryPlatform asked;
  asked.files.files["DOC.BSE"] = PagesOf("ABC");
  AbortAtPoll(asked, 2);
  asked.keys.waitKeys = {"n"};
  EXPECT_EQ(Run(asked), clean);
}

}  // namespace
}  // namespace tenji
