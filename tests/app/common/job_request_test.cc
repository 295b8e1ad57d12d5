#include "app/common/job_request.hh"

#include <gtest/gtest.h>

namespace tenji {
namespace {

TEST(JobRequestValues, NumbersWithinTheirRangesOnly) {
  const struct {
    std::optional<int> (*parse)(std::string_view);
    const char* text;
    std::optional<int> want;
  } cases[] = {
      {ParseCopies, "1", 1},          {ParseCopies, "32767", 32767}, {ParseCopies, "0", {}},
      {ParseCopies, "32768", {}},     {ParseCopies, "2x", {}},       {ParseCopies, "", {}},
      {ParseLeftMargin, "0", 0},      {ParseLeftMargin, "10", 10},   {ParseLeftMargin, "11", {}},
      {ParseLeftMargin, "-1", {}},    {ParseStartPage, "1", 1},      {ParseStartPage, "0", {}},
      {ParseEndPage, "0", 0},         {ParseEndPage, "32767", 32767}, {ParseEndPage, "-1", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.parse(c.text), c.want) << c.text;
}

TEST(JobRequestValues, WordsInAnyLetterCase) {
  EXPECT_EQ(ParsePen("Large"), Pen::Large);
  EXPECT_EQ(ParsePen("small"), Pen::Small);
  EXPECT_EQ(ParsePen("STANDARD"), Pen::Standard);
  EXPECT_EQ(ParsePen("thick"), std::nullopt);
  EXPECT_EQ(ParseIndentAnswer("Off"), IndentAnswer::Unchecked);
  EXPECT_EQ(ParseIndentAnswer("LineStart"), IndentAnswer::LineStart);
  EXPECT_EQ(ParseIndentAnswer("start"), IndentAnswer::LineStart);
  EXPECT_EQ(ParseIndentAnswer("lineend"), IndentAnswer::LineEnd);
  EXPECT_EQ(ParseIndentAnswer("end"), IndentAnswer::LineEnd);
  EXPECT_EQ(ParseIndentAnswer("Yes"), std::nullopt);
  EXPECT_EQ(ParseLineLayout("serial"), LineLayoutChoice::Serial);
  EXPECT_EQ(ParseLineLayout("Net"), std::nullopt);
  // The converter's format names are its own and taken as written.
  EXPECT_EQ(ParseDocumentFormat("bes"), DocumentFormat::Bes);
  EXPECT_EQ(ParseDocumentFormat("BES"), std::nullopt);
}

TEST(JobRequestValues, PageRanges) {
  std::optional<std::vector<PageRange>> ranges = ParsePageRanges("5-7,2,-3,9-");
  ASSERT_TRUE(ranges);
  const std::vector<std::pair<int, int>> want = {{5, 7}, {2, 2}, {1, 3}, {9, 0}};
  ASSERT_EQ(ranges->size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ((*ranges)[i].start, want[i].first) << i;
    EXPECT_EQ((*ranges)[i].end, want[i].second) << i;
  }
  for (const char* bad : {"3-2", "0", "1,,2", "-", "", "1-2-3", "32768"})
    EXPECT_FALSE(ParsePageRanges(bad)) << bad;
}

TEST(JobRequest, SettingsOfOneRange) {
  JobRequest request;
  request.document = "dir/doc.bes";
  request.deviceText = "COM1:9600,N,8,1";
  request.copies = 2;
  request.leftMargin = 3;
  request.pen = Pen::Small;
  request.indent = IndentAnswer::LineEnd;
  const JobSettings settings = JobSettingsOf(request, PageRange{4, 6});
  EXPECT_EQ(settings.DocumentPath(), "dir/doc.bes");
  EXPECT_EQ(settings.format, DocumentFormat::Bes);
  EXPECT_EQ(settings.device.text, "COM1:9600,N,8,1");
  EXPECT_EQ(settings.layout, LayoutForDevice("COM1:9600,N,8,1"));
  EXPECT_EQ(settings.startPage, 4);
  EXPECT_EQ(settings.endPage, 6);
  EXPECT_EQ(settings.copies, 2);
  EXPECT_EQ(settings.leftMargin, 3);
  EXPECT_EQ(settings.pen, Pen::Small);
  EXPECT_TRUE(settings.IndentCheckOn());
  request.format = DocumentFormat::Base;
  request.indent = IndentAnswer::Unchecked;
  EXPECT_EQ(JobSettingsOf(request, {}).format, DocumentFormat::Base);
  EXPECT_FALSE(JobSettingsOf(request, {}).IndentCheckOn());
  EXPECT_EQ(LineLayoutOf(LineLayoutChoice::File), LayoutForDevice("OUTPUT"));
  EXPECT_EQ(LineLayoutOf(LineLayoutChoice::Parallel), LayoutForDevice("LPT1:"));
  EXPECT_EQ(LineLayoutOf(LineLayoutChoice::Serial), LayoutForDevice("COM1:9600,N,8,1"));
  // A layout a queue names stands over the device's own.
  request.layout = LineLayoutChoice::File;
  EXPECT_EQ(JobSettingsOf(request, {}).layout, LayoutForDevice("OUTPUT"));
  EXPECT_EQ(JobSettingsOf(request, {}).device.kind, DeviceKind::Serial);
}

}  // namespace
}  // namespace tenji
