#include "app/cups/cups_options.hh"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/temp_tree.hh"

namespace tenji {
namespace {

// The defaults of a printer description, without a file.
class Defaults : public PrinterDescription {
 public:
  Defaults(std::initializer_list<std::pair<const std::string, std::string>> values)
      : values_(values) {}
  std::optional<std::string> DefaultOf(std::string_view option) const override {
    auto found = values_.find(std::string(option));
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, std::string> values_;
};

ResolvedCupsJob Resolve(const char* copies, const char* options,
                        const PrinterDescription* ppd = nullptr, const char* uri = nullptr) {
  return ResolveCupsJob(copies, options, ppd, uri);
}

TEST(ResolveCupsJob, OptionsOverridePrinterDefaults) {
  const Defaults ppd({{"TenjiMargin", "4"}, {"TenjiPen", "Large"}, {"TenjiLineLayout", "File"}});
  ResolvedCupsJob resolved = Resolve(
      "3", "job-uuid=urn:x TenjiMargin=10 tenjipen=small TenjiIndent=LineEnd unknown='a b'", &ppd,
      "usb://Ricoh/TZ100");
  ASSERT_EQ(resolved.error, "");
  const JobRequest& job = resolved.request;
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.leftMargin, 10);
  EXPECT_EQ(PenCommand(job.pen), "SP2;");
  EXPECT_EQ(job.indent, IndentAnswer::LineEnd);
  EXPECT_EQ(job.layout, LineLayoutChoice::File);
  ASSERT_EQ(job.ranges.size(), 1u);
  EXPECT_EQ(job.ranges[0].start, 1);
  EXPECT_EQ(job.ranges[0].end, 0);
}

TEST(ResolveCupsJob, QuotedAndEscapedValuesAndTheLastOfANameWin) {
  ResolvedCupsJob resolved =
      Resolve("1", "TenjiPen='Large' e={f=1 g=\"2 3\"} TenjiIndent=Line\\End tenjimargin=\"3\" "
                   "TENJIMARGIN=5 flag noduplex");
  ASSERT_EQ(resolved.error, "");
  EXPECT_EQ(resolved.request.pen, Pen::Large);
  EXPECT_EQ(resolved.request.indent, IndentAnswer::LineEnd);
  EXPECT_EQ(resolved.request.leftMargin, 5);
  EXPECT_EQ(Resolve("1", "").error, "");
  EXPECT_EQ(Resolve("1", nullptr).error, "");
}

TEST(ResolveCupsJob, PageRangesInTheOrderGiven) {
  ResolvedCupsJob resolved = Resolve("1", "page-ranges=5-7,2,-3,9-");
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
    LineLayoutChoice layout;
  } cases[] = {
      {"", "serial:/dev/ttyUSB0?baud=9600", LineLayoutChoice::Serial},
      {"", "SERIAL:/dev/ttyS1", LineLayoutChoice::Serial},
      {"", "parallel:/dev/lp0", LineLayoutChoice::Parallel},
      {"", "usb://Ricoh/TZ100", LineLayoutChoice::Parallel},
      {"", "file:/tmp/out.plt", LineLayoutChoice::Parallel},
      {"", "", LineLayoutChoice::Parallel},
      {"", nullptr, LineLayoutChoice::Parallel},
      {"", "serialx:/dev/ttyS0", LineLayoutChoice::Parallel},
      {"TenjiLineLayout=Auto", "serial:/dev/ttyS0", LineLayoutChoice::Serial},
      {"TenjiLineLayout=Parallel", "serial:/dev/ttyS0", LineLayoutChoice::Parallel},
      {"TenjiLineLayout=serial", "usb://x", LineLayoutChoice::Serial},
      {"TenjiLineLayout=File", "usb://x", LineLayoutChoice::File},
  };
  for (const auto& c : cases) {
    const std::string uri = c.uri ? c.uri : "(none)";
    ResolvedCupsJob resolved = Resolve("1", c.options, nullptr, c.uri);
    EXPECT_EQ(resolved.error, "") << c.options << " " << uri;
    EXPECT_EQ(resolved.request.layout, c.layout) << c.options << " " << uri;
  }
}

TEST(ResolveCupsJob, ValuesOutOfRangeAreRefused) {
  const Defaults wideMargin({{"TenjiMargin", "12"}});
  const struct {
    const char* copies;
    const char* options;
    const PrinterDescription* ppd;
  } cases[] = {
      {"0", "", nullptr},
      {"x", "", nullptr},
      {"32768", "", nullptr},
      {"1", "TenjiMargin=11", nullptr},
      {"1", "TenjiMargin=-1", nullptr},
      {"1", "TenjiMargin=3x", nullptr},
      {"1", "TenjiMargin=", nullptr},
      {"1", "TenjiPen=Huge", nullptr},
      {"1", "TenjiIndent=Yes", nullptr},
      {"1", "TenjiLineLayout=Network", nullptr},
      {"1", "page-ranges=3-2", nullptr},
      {"1", "page-ranges=0", nullptr},
      {"1", "page-ranges=1,,2", nullptr},
      {"1", "page-ranges=-", nullptr},
      {"1", "page-ranges=", nullptr},
      {"1", "", &wideMargin},
  };
  for (const auto& c : cases) {
    ResolvedCupsJob resolved = Resolve(c.copies, c.options, c.ppd);
    EXPECT_NE(resolved.error, "") << c.copies << " " << c.options;
  }
  EXPECT_NE(Resolve("1", "TenjiMargin=11").error.find("TenjiMargin=11"), std::string::npos);
  EXPECT_NE(Resolve("1", "", &wideMargin).error.find("TenjiMargin=12"), std::string::npos);
}

TEST(ResolveCupsJob, OnlyTheValueThatAppliesIsChecked) {
  // The job's own option stands in for a default the printer description gets wrong.
  const Defaults wrong({{"TenjiMargin", "12"}, {"TenjiPen", "Huge"}});
  ResolvedCupsJob resolved = Resolve("1", "TenjiMargin=2 TenjiPen=Small", &wrong);
  EXPECT_EQ(resolved.error, "");
  EXPECT_EQ(resolved.request.leftMargin, 2);
  EXPECT_EQ(resolved.request.pen, Pen::Small);
}

// Printer descriptions as files, read by the printing service's library.
struct PrinterDescriptionFiles : ::testing::Test {
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = tree.Path(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  testing::TempTree tree{{"folder/"}};
};

TEST_F(PrinterDescriptionFiles, DefaultLinesGiveTheDefaults) {
  const std::string path = Write(
      "queue.ppd", "*PPD-Adobe: \"4.3\"\r\n*DefaultTenjiMargin: 3 \n*TenjiMargin 3/3: \"\"\n"
                   "*DefaultTenjiPen:Large\n");
  PrinterDescriptionRead read = ReadPrinterDescription(path.c_str());
  ASSERT_EQ(read.error, "");
  ASSERT_TRUE(read.description);
  EXPECT_EQ(read.description->DefaultOf("TenjiMargin"), "3");
  EXPECT_EQ(read.description->DefaultOf("tenjipen"), "Large");
  EXPECT_EQ(read.description->DefaultOf("TenjiIndent"), std::nullopt);
}

TEST_F(PrinterDescriptionFiles, TheInstalledDescriptionGivesTheBuiltInDefaults) {
  const std::string path = std::string(TENJI_BUILD_DIR) + "/cups/tenjiplot.ppd";
  PrinterDescriptionRead read = ReadPrinterDescription(path.c_str());
  ASSERT_EQ(read.error, "");
  ResolvedCupsJob withFile = Resolve("1", "", read.description.get());
  ResolvedCupsJob without = Resolve("1", "");
  EXPECT_EQ(withFile.error, "");
  EXPECT_EQ(withFile.request.leftMargin, without.request.leftMargin);
  EXPECT_EQ(withFile.request.pen, without.request.pen);
  EXPECT_EQ(withFile.request.indent, without.request.indent);
  EXPECT_EQ(withFile.request.layout, without.request.layout);
}

TEST_F(PrinterDescriptionFiles, NoneOrAMissingOneGivesTheBuiltInDefaults) {
  for (const char* path : {static_cast<const char*>(nullptr), ""}) {
    PrinterDescriptionRead read = ReadPrinterDescription(path);
    EXPECT_FALSE(read.description);
    EXPECT_EQ(read.note, "");
    EXPECT_EQ(read.error, "");
  }
  PrinterDescriptionRead missing = ReadPrinterDescription(tree.Path("nosuch.ppd").c_str());
  EXPECT_FALSE(missing.description);
  EXPECT_NE(missing.note.find("nosuch.ppd"), std::string::npos);
  EXPECT_EQ(missing.error, "");
}

TEST_F(PrinterDescriptionFiles, OneThatCannotBeReadIsAnErrorNamingIt) {
  const std::string notPpd = Write("words.ppd", "hello\n");
  const std::string empty = Write("empty.ppd", "");
  for (const std::string& path : {tree.Path("folder"), notPpd, empty}) {
    PrinterDescriptionRead read = ReadPrinterDescription(path.c_str());
    EXPECT_FALSE(read.description) << path;
    EXPECT_NE(read.error.find(path), std::string::npos) << path << ": " << read.error;
    EXPECT_EQ(read.errorNumber, 54) << path;
  }
}

}  // namespace
}  // namespace tenji
