#include "app/printer/printer_job_request.hh"

#include <gtest/gtest.h>

#include <map>

namespace tenji {
namespace {

AttributeText From(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(ResolvePrinterJob, TheValuesBecomeTheConvertersSettings) {
  ResolvedPrinterJob resolved =
      ResolvePrinterJob(3, {{2, 5}}, From({{"tenji-margin", "10"}, {"tenji-pen", "small"},
                                           {"tenji-indent", "line-end"}}),
                        "file:///tmp/x.prn");
  ASSERT_EQ(resolved.error, "");
  EXPECT_EQ(resolved.request.copies, 3);
  ASSERT_EQ(resolved.request.ranges.size(), 1u);
  EXPECT_EQ(resolved.request.ranges[0].start, 2);
  EXPECT_EQ(resolved.request.ranges[0].end, 5);
  EXPECT_EQ(resolved.request.leftMargin, 10);
  EXPECT_EQ(resolved.request.pen, Pen::Small);
  EXPECT_EQ(resolved.request.indent, IndentAnswer::LineEnd);
  EXPECT_EQ(resolved.request.layout, LineLayoutChoice::Parallel);
}

TEST(ResolvePrinterJob, NothingGivenIsTheWholeDocumentOnceWithTheStandardPen) {
  ResolvedPrinterJob resolved = ResolvePrinterJob(1, {}, From({}), "usb://Ricoh/TZ100");
  ASSERT_EQ(resolved.error, "");
  ASSERT_EQ(resolved.request.ranges.size(), 1u);
  EXPECT_EQ(resolved.request.ranges[0].start, 1);
  EXPECT_EQ(resolved.request.ranges[0].end, 0);
  EXPECT_EQ(resolved.request.leftMargin, 0);
  EXPECT_EQ(resolved.request.pen, Pen::Standard);
  EXPECT_EQ(resolved.request.indent, IndentAnswer::Unchecked);
}

TEST(ResolvePrinterJob, TheLineLayoutComesFromTheDeviceUnlessNamed) {
  struct Case {
    std::string layout, uri;
    LineLayoutChoice lineLayout;
  } cases[] = {
      {"", "serial:/dev/ttyUSB0?baud=9600", LineLayoutChoice::Serial},
      {"auto", "parallel:/dev/lp0", LineLayoutChoice::Parallel},
      {"auto", "usb://Ricoh/TZ100", LineLayoutChoice::Parallel},
      {"serial", "file:///tmp/x", LineLayoutChoice::Serial},
      {"parallel", "serial:/dev/ttyS0", LineLayoutChoice::Parallel},
      {"file", "serial:/dev/ttyS0", LineLayoutChoice::File},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> values;
    if (!c.layout.empty()) values["tenji-line-layout"] = c.layout;
    ResolvedPrinterJob resolved = ResolvePrinterJob(1, {}, From(values), c.uri);
    EXPECT_EQ(resolved.error, "") << c.layout << " " << c.uri;
    EXPECT_EQ(resolved.request.layout, c.lineLayout) << c.layout << " " << c.uri;
  }
}

TEST(ResolvePrinterJob, OutOfRangeValuesAreRefusedInTheConvertersWords) {
  struct Case {
    std::string name, value, error;
  } cases[] = {
      {"tenji-margin", "11", "tenji-margin: a margin count from 0 to 10 (got \"11\")"},
      {"tenji-margin", "-1", "tenji-margin: a margin count from 0 to 10 (got \"-1\")"},
      {"tenji-margin", "3x", "tenji-margin: a margin count from 0 to 10 (got \"3x\")"},
      {"tenji-pen", "huge", "tenji-pen: standard, large or small (got \"huge\")"},
      {"tenji-indent", "start", "tenji-indent: off, line-start or line-end (got \"start\")"},
      {"tenji-line-layout", "usb", "tenji-line-layout: auto, parallel, serial or file (got \"usb\")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvePrinterJob(1, {}, From({{c.name, c.value}}), "").error, c.error);
  }
  EXPECT_EQ(ResolvePrinterJob(0, {}, From({}), "").error,
            "copies: a count from 1 to 32767 (got \"0\")");
  EXPECT_NE(ResolvePrinterJob(1, {{5, 3}}, From({}), "").error, "");
}

}  // namespace
}  // namespace tenji
