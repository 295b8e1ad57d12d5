#include "app/cups/cups_options.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(ParseCupsOptions, QuotesEscapesBracesAndBareNames) {
  std::vector<CupsOption> options = ParseCupsOptions(
      "  a=1 b='two words' c=\"say \\\"hi\\\"\" d=x\\ y e={f=1 g=\"2 3\"} flag noduplex h=");
  const std::vector<std::pair<std::string, std::string>> want = {
      {"a", "1"},          {"b", "two words"},           {"c", "say \"hi\""},
      {"d", "x y"},        {"e", "{f=1 g=\"2 3\"}"},     {"flag", "true"},
      {"duplex", "false"}, {"h", ""}};
  ASSERT_EQ(options.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(options[i].name, want[i].first) << i;
    EXPECT_EQ(options[i].value, want[i].second) << i;
  }
  EXPECT_TRUE(ParseCupsOptions("").empty());
}

TEST(ParsePpdDefaults, DefaultLinesOnly) {
  std::vector<CupsOption> defaults = ParsePpdDefaults(
      "*PPD-Adobe: \"4.3\"\r\n*DefaultTenjiMargin: 3 \n*TenjiMargin 3/3: \"\"\n*DefaultTenjiPen:Large");
  ASSERT_EQ(defaults.size(), 2u);
  EXPECT_EQ(defaults[0].name, "TenjiMargin");
  EXPECT_EQ(defaults[0].value, "3");
  EXPECT_EQ(defaults[1].name, "TenjiPen");
  EXPECT_EQ(defaults[1].value, "Large");
}

TEST(ResolveCupsJob, OptionsOverridePrinterDefaults) {
  ResolvedCupsJob resolved = ResolveCupsJob(
      "3", "job-uuid=urn:x TenjiMargin=10 tenjipen=small TenjiIndent=LineEnd unknown='a b'",
      "*DefaultTenjiMargin: 4\n*DefaultTenjiPen: Large\n*DefaultTenjiLineLayout: File\n",
      "usb://Ricoh/TZ100");
  ASSERT_EQ(resolved.error, "");
  const JobRequest& job = resolved.request;
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.leftMargin, 10);
  EXPECT_EQ(PenCommand(job.pen), "SP2;");
  EXPECT_EQ(job.indent, IndentAnswer::LineEnd);
  EXPECT_EQ(job.deviceText, "OUTPUT");
  ASSERT_EQ(job.ranges.size(), 1u);
  EXPECT_EQ(job.ranges[0].start, 1);
  EXPECT_EQ(job.ranges[0].end, 0);
}

TEST(ResolveCupsJob, PageRangesInTheOrderGiven) {
  ResolvedCupsJob resolved = ResolveCupsJob("1", "page-ranges=5-7,2,-3,9-", "", "");
  ASSERT_EQ(resolved.error, "");
  const std::vector<std::pair<int, int>> want = {{5, 7}, {2, 2}, {1, 3}, {9, 0}};
  ASSERT_EQ(resolved.request.ranges.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(resolved.request.ranges[i].start, want[i].first) << i;
    EXPECT_EQ(resolved.request.ranges[i].end, want[i].second) << i;
  }
}

TEST(ResolveCupsJob, LayoutFollowsTheDeviceUriUnlessChosen) {
  const struct {
    const char* options;
    const char* uri;
    const char* deviceText;
  } cases[] = {
      {"", "serial:/dev/ttyUSB0?baud=9600", "COM1:9600,N,8,1"},
      {"", "parallel:/dev/lp0", "LPT1:"},
      {"", "usb://Ricoh/TZ100", "LPT1:"},
      {"", "file:/tmp/out.plt", "LPT1:"},
      {"", "", "LPT1:"},
      {"TenjiLineLayout=Auto", "serial:/dev/ttyS0", "COM1:9600,N,8,1"},
      {"TenjiLineLayout=Parallel", "serial:/dev/ttyS0", "LPT1:"},
      {"TenjiLineLayout=serial", "usb://x", "COM1:9600,N,8,1"},
      {"TenjiLineLayout=File", "usb://x", "OUTPUT"},
  };
  for (const auto& c : cases) {
    ResolvedCupsJob resolved = ResolveCupsJob("1", c.options, "", c.uri);
    EXPECT_EQ(resolved.error, "") << c.options << " " << c.uri;
    EXPECT_EQ(resolved.request.deviceText, c.deviceText) << c.options << " " << c.uri;
  }
}

TEST(ResolveCupsJob, ValuesOutOfRangeAreRefused) {
  const struct {
    const char* copies;
    const char* options;
    const char* ppd;
  } cases[] = {
      {"0", "", ""},
      {"x", "", ""},
      {"32768", "", ""},
      {"1", "TenjiMargin=11", ""},
      {"1", "TenjiMargin=-1", ""},
      {"1", "TenjiMargin=3x", ""},
      {"1", "TenjiMargin=", ""},
      {"1", "TenjiPen=Huge", ""},
      {"1", "TenjiIndent=Yes", ""},
      {"1", "TenjiLineLayout=Network", ""},
      {"1", "page-ranges=3-2", ""},
      {"1", "page-ranges=0", ""},
      {"1", "page-ranges=1,,2", ""},
      {"1", "page-ranges=-", ""},
      {"1", "page-ranges=", ""},
      {"1", "", "*DefaultTenjiMargin: 12\n"},
  };
  for (const auto& c : cases) {
    ResolvedCupsJob resolved = ResolveCupsJob(c.copies, c.options, c.ppd, "");
    EXPECT_NE(resolved.error, "") << c.copies << " " << c.options << " " << c.ppd;
  }
  EXPECT_NE(ResolveCupsJob("1", "TenjiMargin=11", "", "").error.find("TenjiMargin=11"),
            std::string::npos);
}

}  // namespace
}  // namespace tenji
