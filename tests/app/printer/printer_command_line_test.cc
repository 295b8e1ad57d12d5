#include "app/printer/printer_command_line.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(ReadPrinterCommandLine, FindsTheSubcommandAndTheStateDirectory) {
  PrinterCommandLine line = ReadPrinterCommandLine(
      {"-o", "server-port=8631 state-directory=/tmp/a", "server", "-ostate-directory=/tmp/b"});
  EXPECT_EQ(line.subcommand, "server");
  ASSERT_TRUE(line.stateDirectory);
  EXPECT_EQ(*line.stateDirectory, "/tmp/b");
  EXPECT_EQ(OptionValue(line, "server-port"), "8631");
}

TEST(ReadPrinterCommandLine, ReadsOptionsAsLibcupsDoesAndTheDevice) {
  PrinterCommandLine line = ReadPrinterCommandLine(
      {"modify", "-o", "printer-location='Room 2' tenji-margin=3", "-v", "file:///tmp/emb.prn"});
  EXPECT_EQ(OptionValue(line, "printer-location"), "Room 2");
  EXPECT_EQ(OptionValue(line, "tenji-margin"), "3");
  EXPECT_EQ(line.deviceUri, "file:///tmp/emb.prn");
}

TEST(ReadPrinterCommandLine, OptionValuesAreNotSubcommands) {
  // A printer named "server" is no sub-command.
  PrinterCommandLine line = ReadPrinterCommandLine({"-d", "server", "submit", "-m", "jobs", "x.bes"});
  EXPECT_EQ(line.subcommand, "submit");
  EXPECT_FALSE(line.stateDirectory);
  EXPECT_EQ(ReadPrinterCommandLine({"--help"}).subcommand, "");
}

TEST(PrinterUriOfServer, AServerAndAPrinterNameThePrintersUri) {
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"submit", "-h", "emb.local:8631", "-d", "tz100", "a.bes"})),
            "ipp://emb.local:8631/ipp/print/tz100");
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"jobs", "-hlocalhost:1", "-dx"})), "ipp://localhost:1/ipp/print/x");
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"status", "-h", "[::1]:8631", "-d", "x"})), "ipp://[::1]:8631/ipp/print/x");
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"status", "-h", "emb.local", "-d", "x"})), "ipp://emb.local/ipp/print/x");
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"status", "-h", "h:99999", "-d", "x"})), "");
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"submit", "-d", "tz100", "a.bes"})), "");
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"add", "-h", "h:1", "-d", "x"})), "");
  EXPECT_EQ(PrinterUriOfServer(ReadPrinterCommandLine({"submit", "-h", "h:1", "-d", "x", "-u", "ipp://o/ipp/print/x"})), "");
}

TEST(LocalSocketPath, NamedAsPapplNamesIt) {
  EXPECT_EQ(LocalSocketPath("/s", "tenjiplot-printer", true, 0), "/s/tenjiplot-printer.sock");
  EXPECT_EQ(LocalSocketPath("/s", "tenjiplot-printer", false, 1000), "/s/tenjiplot-printer1000.sock");
}

}  // namespace
}  // namespace tenji
