#include "job/plotter_channel.hh"

#include <gtest/gtest.h>

#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::MemorySink;
using testing::RecordingTrap;

TEST(ParseDeviceText, DeviceTextsNameTheirKindOfLine) {
  const struct {
    const char* text;
    DeviceKind kind;
  } cases[] = {
      {"LPT1:", DeviceKind::Parallel},
      {"LPT2:", DeviceKind::Parallel},
      {"lpt3:", DeviceKind::Parallel},
      {"PRN", DeviceKind::Parallel},
      {"prn", DeviceKind::Parallel},
      {"COM1:", DeviceKind::Serial},
      {"COM1:9600,N,7,2", DeviceKind::Serial},
      {"COM2:9600,N,8,1", DeviceKind::Serial},
      {"com1:9600,n,8,1", DeviceKind::Serial},
      {"AUX:9600,N,8,1", DeviceKind::Serial},
      {"TTYUSB0:19200,E,7,1", DeviceKind::Serial},
      {"SCRN:", DeviceKind::Screen},
      {"scrn:", DeviceKind::Screen},
      {"ScRn:", DeviceKind::Screen},
      {"SCRN", DeviceKind::File},
      {"SCRN:X", DeviceKind::File},
      {"LPT1", DeviceKind::Parallel},  // DOS names without the colon are the devices
      {"COM2", DeviceKind::Serial},
      {"NUL", DeviceKind::Discard},
      {"CON", DeviceKind::Screen},
      {"LPT:", DeviceKind::File},
      {"LPTX:", DeviceKind::File},
      {"PRINTER", DeviceKind::File},
      {"OUT.PLT", DeviceKind::File},
      {"NAME:9600,N,8", DeviceKind::File},
      {"NAME:9600,N,8,1,X", DeviceKind::Serial},
      {"MYPORT:9600,N,8,1,CS0", DeviceKind::Serial},
      {"/dev/ttyUSB0:9600,N,7,2", DeviceKind::Serial},
      {"COM4:", DeviceKind::Serial},
      {"COM5:", DeviceKind::NoSuchPort},
      {"COM1:9600,X,8,1", DeviceKind::Serial},  // a serial port whose settings fail to open
      {"NAME:9600,X,8,1", DeviceKind::File},
      {"NAME:9600,N,8,1,", DeviceKind::File},
      {"A:9600,N,8,1", DeviceKind::File},  // a file on drive A:
      {"LPT4:", DeviceKind::NoSuchPort},
      {"PRN:", DeviceKind::Parallel},
      {"NAME:fast,N,8,1", DeviceKind::File},
      {":9600,N,8,1", DeviceKind::File},
      {"", DeviceKind::File},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDeviceText(c.text).kind, c.kind) << '"' << c.text << '"';
}

TEST(LayoutForDevice, LineEndsAndWidthPerKind) {
  const struct {
    const char* text;
    const char* lineEnd;
    int width;
  } cases[] = {
      {"LPT1:", "\r\n", 80},
      {"PRN", "\r\n", 80},
      {"COM1:9600,N,7,2", "\r", 0},
      {"MODEM:9600,N,8,1", "\r", 0},
      {"MYPORT:9600,N,8,1,CS0", "\r", 0},
      {"scrn:", "\n", 0},
      {"out.plt", "\r\n", 0},
  };
  for (const auto& c : cases) {
    LineLayout layout = LayoutForDevice(c.text);
    EXPECT_EQ(layout.lineEnd, c.lineEnd) << c.text;
    EXPECT_EQ(layout.lineWidth, c.width) << c.text;
  }
}

struct ChannelFixture : ::testing::Test {
  std::string Sent(const std::string& device, const std::vector<std::string>& pieces,
                   bool lineEndAfterEach = false) {
    MemorySink sink;
    PlotterChannel channel(sink, LayoutForDevice(device), trap);
    for (const std::string& piece : pieces) {
      channel.Write(piece);
      if (lineEndAfterEach) channel.WriteLineEnd();
    }
    channel.Flush();
    return sink.received;
  }
  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
};

std::string Dot(const char* x, const char* y) {
  return std::string("PA") + x + "," + y + ";PD;PU;";
}

TEST_F(ChannelFixture, ParallelPortBreaksTheFifthDotCommandOfTheFirstLineAfterPA18) {
  std::vector<std::string> pieces = {";IN;",           "SP1;",           Dot("104", "6826"),
                                     Dot("182", "6826"), Dot("261", "6826"), Dot("104", "6740"),
                                     Dot("182", "6740"), Dot("261", "6740")};
  std::string expected = ";IN;SP1;" + Dot("104", "6826") + Dot("182", "6826") +
                         Dot("261", "6826") + Dot("104", "6740") + "PA18\r\n" +
                         "2,6740;PD;PU;" + Dot("261", "6740");
  EXPECT_EQ(Sent("LPT1:", pieces), expected);
}

TEST_F(ChannelFixture, ParallelCountRunsAcrossPiecesAndRestartsOnlyAtCarriageReturn) {
  // 79 characters, then a line end of the job's own: the next line starts a fresh count.
  std::string stream = Sent("LPT1:", {std::string(79, 'x')}, true) ;
  EXPECT_EQ(stream, std::string(79, 'x') + "\r\n");

  // Pieces of 30 characters: the break falls inside the third piece, and again 80 later.
  std::string piece(30, 'y');
  stream = Sent("LPT1:", {piece, piece, piece, piece, piece, piece});
  EXPECT_EQ(stream, std::string(80, 'y') + "\r\n" + std::string(80, 'y') + "\r\n" +
                        std::string(20, 'y'));

  // A line feed alone does not restart the count; exactly 80 characters end with one break.
  stream = Sent("LPT1:", {std::string(40, 'z'), "\n", std::string(40, 'z')});
  EXPECT_EQ(stream, std::string(40, 'z') + "\n" + std::string(40, 'z') + "\r\n");
}

TEST_F(ChannelFixture, BackspaceCountsBackButNeverBelowZero) {
  // Two backspaces at the start of a line count nothing; one after 79 characters gives back one
  // column, so 81 printable characters fit before the break.
  std::string stream = Sent("LPT1:", {"\b\b" + std::string(79, 'a') + "\b" + "bb" + "c"});
  EXPECT_EQ(stream, "\b\b" + std::string(79, 'a') + "\b" + "bb" + "\r\n" + "c");
  // Bytes below 32 other than CR and backspace do not count; bytes of 128 and above do.
  stream = Sent("LPT1:", {std::string(10, '\t') + std::string(79, '\xA0') + "d"});
  EXPECT_EQ(stream, std::string(10, '\t') + std::string(79, '\xA0') + "d\r\n");
}

TEST_F(ChannelFixture, OtherDevicesNeverBreakLongRuns) {
  std::string run(500, 'p');
  EXPECT_EQ(Sent("COM1:9600,N,7,2", {run}, true), run + "\r");
  EXPECT_EQ(Sent("SCRN:", {run}, true), run + "\n");
  EXPECT_EQ(Sent("plot.txt", {run}, true), run + "\r\n");
}

TEST_F(ChannelFixture, WritesAreBufferedUntilFlush) {
  MemorySink sink;
  PlotterChannel channel(sink, LayoutForDevice("LPT1:"), trap);
  for (int i = 0; i < 1000; ++i) channel.Write(Dot("104", "6826"));
  EXPECT_EQ(sink.writes, 0);
  channel.Flush();
  EXPECT_EQ(sink.writes, 1);
  EXPECT_EQ(sink.received.size(), 17000u + 2 * (17000 / 80));
  channel.Flush();  // nothing left: no empty write
  EXPECT_EQ(sink.writes, 1);
}

TEST_F(ChannelFixture, AnUnbufferedChannelHandsOnEveryPiece) {
  MemorySink sink;
  PlotterChannel channel(sink, LayoutForDevice("SCRN:"), trap);
  channel.SetUnbuffered();
  channel.Write("AF;");
  EXPECT_EQ(sink.received, "AF;");
  channel.WriteLineEnd();
  EXPECT_EQ(sink.received, "AF;\n");
}

TEST_F(ChannelFixture, RetryAfterAPartlyAcceptedWriteSendsOnlyTheRest) {
  MemorySink sink;
  sink.failures = {{5, 27}, {0, 24}};  // paper out after 5 bytes, then a time-out
  recorder.retries = 2;
  PlotterChannel channel(sink, LayoutForDevice("COM1:9600,N,7,2"), trap);
  channel.Write(";IN;SP1;");
  channel.Write(Dot("104", "6826"));
  channel.Flush();
  EXPECT_EQ(sink.received, ";IN;SP1;" + Dot("104", "6826"));
  ASSERT_EQ(recorder.reports.size(), 2u);
  EXPECT_EQ(recorder.reports[0].number, 27);
  EXPECT_EQ(recorder.reports[1].number, 24);
  EXPECT_EQ(sink.writes, 3);
}

TEST_F(ChannelFixture, ADeviceThatTookEverythingBeforeFailingIsSentNothingOnRetry) {
  MemorySink sink;
  sink.failures = {{100, 57}};
  recorder.retries = 1;
  PlotterChannel channel(sink, LayoutForDevice("COM1:"), trap);
  channel.Write("AF;");
  channel.Flush();
  EXPECT_EQ(sink.received, "AF;");
  EXPECT_EQ(recorder.reports.size(), 1u);
}

TEST_F(ChannelFixture, AShortWriteWithoutErrorIsContinuedAndANullWriteIsAFault) {
  MemorySink sink;
  sink.failures = {{2, 0}, {0, 0}};
  recorder.retries = 1;
  PlotterChannel channel(sink, LayoutForDevice("COM1:"), trap);
  channel.Write(";IN;SP1;");
  channel.Flush();
  EXPECT_EQ(sink.received, ";IN;SP1;");
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_EQ(recorder.reports[0].number, 25);
}

TEST_F(ChannelFixture, AnAbandonedWriteIsNotSentAgainWhenTheChannelIsFlushedLater) {
  MemorySink sink;
  sink.failures = {{3, 68}};
  PlotterChannel channel(sink, LayoutForDevice("LPT1:"), trap);
  channel.Write(";IN;SP1;");
  EXPECT_THROW(channel.Flush(), JobAbandoned);
  channel.Flush();
  EXPECT_EQ(sink.received, ";IN");
  EXPECT_EQ(sink.writes, 1);
  // The channel still works for what is written afterwards.
  channel.Write("AF;");
  channel.Flush();
  EXPECT_EQ(sink.received, ";INAF;");
}

}  // namespace
}  // namespace tenji

namespace tenji {
namespace {

using testing::RecordingTrap;

using testing::SlowSink;

std::string DotCommand(int i) { return "PA" + std::to_string(1000 + i) + ",6826;PD;PU;"; }

struct SlowChannelFixture : ::testing::Test {
  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
};

TEST_F(SlowChannelFixture, APrinterPortIsKeptToAboutOneSecondOfItsLine) {
  SlowSink sink(100);
  PlotterChannel channel(sink, LayoutForDevice("COM1:9600,N,8,1"), trap);
  std::string all;
  std::size_t mostPending = 0;
  for (int i = 0; i < 2000; ++i) {
    channel.WriteCommand(DotCommand(i));
    all += DotCommand(i);
    mostPending = std::max(mostPending, channel.Pending());
  }
  // A device that takes less than is written: the waiting bytes stay near the bound and never
  // run away with the stream, and every write waits at most once.
  EXPECT_LE(mostPending, 960u + 256u + 17u);
  EXPECT_GE(mostPending, 960u);
  EXPECT_LE(sink.writes, 2000);
  channel.Flush();
  EXPECT_EQ(sink.received, all);
  EXPECT_TRUE(recorder.reports.empty()) << "a slice that took little is no failure";
}

TEST_F(SlowChannelFixture, ASliceThatTookNothingIsNoFaultAndTheWaitsComeBetweenPieces) {
  SlowSink sink(1000);
  // Three slices take nothing (the printer is busy), then it takes what it is offered.
  sink.script = {{0, 0}, {0, 0}, {0, 0}};
  PlotterChannel channel(sink, LayoutForDevice("COM1:9600,N,8,1"), trap);
  std::string all;
  int writesBefore = 0;
  int piecesWithTwoWaits = 0;
  for (int i = 0; i < 200; ++i) {
    writesBefore = sink.writes;
    channel.WriteCommand(DotCommand(i));
    all += DotCommand(i);
    if (sink.writes - writesBefore > 1) ++piecesWithTwoWaits;
  }
  channel.Flush();
  EXPECT_EQ(sink.received, all);
  EXPECT_TRUE(recorder.reports.empty());
  // While the printer took nothing, pieces went on being written between the slices, so the
  // caller could look at the keyboard between two waits.
  EXPECT_EQ(piecesWithTwoWaits, 0);
}

TEST_F(SlowChannelFixture, ATimeOutGoesToTheTrapAndRetryDeliversTheUndisturbedStream) {
  SlowSink sink(400);
  sink.script = {{300, 0}, {5, 24}, {0, 24}};
  recorder.retries = 2;
  PlotterChannel channel(sink, LayoutForDevice("COM1:9600,N,8,1"), trap);
  std::string all;
  for (int i = 0; i < 300; ++i) {
    channel.WriteCommand(DotCommand(i));
    all += DotCommand(i);
    if (i % 32 == 31) {
      channel.WriteLineEnd();
      all += "\r";
    }
  }
  channel.Flush();
  EXPECT_EQ(sink.received, all);
  ASSERT_EQ(recorder.reports.size(), 2u);
  EXPECT_EQ(recorder.reports[0].number, 24);
}

TEST_F(SlowChannelFixture, DroppingWhatWasNotHandedOverCompletesTheCommandTakenInPart) {
  SlowSink sink(0);
  PlotterChannel channel(sink, LayoutForDevice("COM1:9600,N,8,1"), trap);
  // The printer takes the first command and 5 bytes of the second, then nothing for a while.
  const std::size_t dot = DotCommand(0).size();
  sink.script = {{dot + 5, 0}};
  for (int i = 0; i < 70; ++i) channel.WriteCommand(DotCommand(i));
  ASSERT_EQ(sink.received, DotCommand(0) + DotCommand(1).substr(0, 5));
  channel.DropUnsent();
  sink.script = {{1000, 0}};
  channel.Write("AF;");
  channel.WriteLineEnd();
  channel.Flush();
  EXPECT_EQ(sink.received, DotCommand(0) + DotCommand(1) + "AF;\r");

  // Taken up to a command's end exactly: nothing of the next one is sent.
  SlowSink exact(0);
  PlotterChannel second(exact, LayoutForDevice("COM1:9600,N,8,1"), trap);
  exact.script = {{2 * dot, 0}};
  for (int i = 0; i < 70; ++i) second.WriteCommand(DotCommand(i));
  second.DropUnsent();
  exact.script = {{1000, 0}};
  second.Write("AF;");
  second.Flush();
  EXPECT_EQ(exact.received, DotCommand(0) + DotCommand(1) + "AF;");
}

TEST_F(SlowChannelFixture, AfterADropTheLineWidthCountsFromWhatWasSent) {
  SlowSink sink(0, 2048);
  PlotterChannel channel(sink, LayoutForDevice("LPT1:"), trap);
  // Four commands (72 columns) and 3 bytes of the fifth reach the port, which then stalls.
  sink.script = {{4 * DotCommand(0).size() + 3, 0}};
  for (int i = 0; i < 200; ++i) channel.WriteCommand(DotCommand(i));
  channel.DropUnsent();
  sink.script = {{100000, 0}};
  // The fifth command is completed with the break of column 80 inside it, and "AF;" counts
  // on from there: the dropped commands took no columns.
  channel.Write("AF;" + std::string(67, 'x') + "y");
  channel.Flush();
  std::string expected = DotCommand(0) + DotCommand(1) + DotCommand(2) + DotCommand(3) +
                         "PA1004,6" + "\r\n" + "826;PD;PU;" + "AF;" + std::string(67, 'x') +
                         "\r\n" + "y";
  EXPECT_EQ(sink.received, expected);
}

TEST_F(SlowChannelFixture, AFileKeepsEverythingWrittenWhenAJobIsAborted) {
  testing::MemorySink file;
  PlotterChannel channel(file, LayoutForDevice("out.plt"), trap);
  for (int i = 0; i < 10; ++i) channel.WriteCommand(DotCommand(i));
  channel.DropUnsent();
  channel.Write("AF;");
  channel.Flush();
  std::string all;
  for (int i = 0; i < 10; ++i) all += DotCommand(i);
  EXPECT_EQ(file.received, all + "AF;");
}

TEST_F(SlowChannelFixture, SettlingAnAbandonedJobCompletesOnlyTheCommandTakenInPart) {
  SlowSink sink(0);
  PlotterChannel channel(sink, LayoutForDevice("COM1:9600,N,8,1"), trap);
  sink.script = {{3, 0}};
  for (int i = 0; i < 70; ++i) channel.WriteCommand(DotCommand(i));
  // The printer still fails: settling gives up quietly, without asking the trap again.
  sink.script = {{4, 24}};
  channel.Settle();
  EXPECT_EQ(sink.received, DotCommand(0).substr(0, 7));
  EXPECT_TRUE(recorder.reports.empty());
  EXPECT_EQ(channel.Pending(), 0u);
}

}  // namespace
}  // namespace tenji

namespace tenji {
namespace {

// The dot commands of a cell go out in one call; what arrives must be what the same commands
// give one by one through the general path: the forced breaks (also right after a command
// and inside it), the line ends of each device, and the flushes of a full buffer, which end on
// a whole block of the stream.
TEST(PlotterChannelCommands, ABatchWritesWhatTheCommandsGiveOneByOne) {
  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  for (const char* device : {"LPT1:", "COM1:9600,N,7,2", "OUT.PLT", "SCRN:"}) {
    MemorySink batched;
    MemorySink single;
    PlotterChannel batch(batched, LayoutForDevice(device), trap);
    PlotterChannel general(single, LayoutForDevice(device), trap);
    std::vector<DotCommandText> texts;
    for (long long x = 0; x < 40; ++x)
      texts.push_back(::tenji::DotCommand(x * x * x * 997 % 100003, x * 7919 % 10007));
    for (int round = 0; round < 600; ++round) {
      std::vector<const DotCommandText*> cell;
      for (int i = 0; i < 1 + round % 6; ++i)
        cell.push_back(&texts[static_cast<std::size_t>(round * 7 + i * 3) % texts.size()]);
      batch.WriteCommands(cell);
      for (const DotCommandText* text : cell) general.WriteCommand(text->View());
      if (round % 50 == 0) {
        batch.Write("AF;");
        general.Write("AF;");
        batch.WriteLineEnd();
        general.WriteLineEnd();
      }
    }
    EXPECT_EQ(batch.CommandsWritten(), general.CommandsWritten()) << device;
    batch.Flush();
    general.Flush();
    EXPECT_EQ(batched.received, single.received) << device;
  }
}

TEST(PlotterChannelCommands, AFlushOfAFullBufferEndsOnAWholeBlockOfTheStream) {
  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  MemorySink sink;
  PlotterChannel channel(sink, LayoutForDevice("OUT.PLT"), trap);
  channel.Write("AF;");
  channel.Flush();  // a page's end hands over everything, wherever the stream stands
  const DotCommandText text = ::tenji::DotCommand(1234, 5678);
  while (sink.writes < 3) channel.WriteCommand(text);
  EXPECT_EQ(sink.received.size() % 4096, 0u);
  EXPECT_LT(channel.Pending(), 64u * 1024);
}

}  // namespace
}  // namespace tenji
