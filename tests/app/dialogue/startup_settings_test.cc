#include "app/dialogue/startup_settings.hh"

#include <gtest/gtest.h>

#include "platform/base/shift_jis.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::MemoryFileSystem;

std::vector<std::string> Said(const std::vector<SettingsProblem>& problems) {
  std::vector<std::string> said;
  for (const SettingsProblem& problem : problems)
    said.push_back(problem.file + ":" + std::to_string(problem.line) + " " + problem.text);
  return said;
}

TEST(SettingsText, TakesTheThreeValuesAndABadOnePutsItsSettingBack) {
  SettingsValues values;
  std::vector<SettingsProblem> problems;
  ReadSettingsText("# the embosser on the USB serial adapter\r\n"
                   "\n"
                   "  device = /dev/ttyUSB0:9600,N,8,1,CS0  \r\n"
                   "margin=3\n"
                   "\tpen = Large\n"
                   "pen = thick\n"
                   "margin = 11\n"
                   "margin = -1\n"
                   "margin = 4\n"
                   "device =\n"
                   "colour = red\n"
                   "just words\n"
                   "device = /tmp/出力.plt",  // the last line without a line end
                   "t.conf", values, problems);
  EXPECT_EQ(values.deviceText, ToShiftJis("/tmp/出力.plt"));
  EXPECT_EQ(values.leftMargin, 4);
  EXPECT_FALSE(values.pen);  // "thick" put the pen back to the built-in one
  EXPECT_EQ(Said(problems), (std::vector<std::string>{"t.conf:6 pen = thick", "t.conf:7 margin = 11",
                                                      "t.conf:8 margin = -1", "t.conf:10 device =",
                                                      "t.conf:11 colour = red",
                                                      "t.conf:12 just words"}));
  for (const SettingsProblem& problem : problems) EXPECT_FALSE(problem.reason.empty());
}

TEST(SettingsFiles, TheUsersFileOverridesTheSystemsValueByValue) {
  MemoryFileSystem files;
  files.files["/etc/tenjiplot.conf"] = "device = LPT1:\nmargin = 2\n";
  files.files["/home/u/.config/tenjiplot/tenjiplot.conf"] = "margin = 4\npen = small\n";
  SettingsValues values;
  std::vector<SettingsProblem> problems;
  ReadSettingsFiles(files,
                    {"/etc/tenjiplot.conf", "/missing.conf", "/home/u/.config/tenjiplot/tenjiplot.conf"},
                    values, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(values.deviceText, "LPT1:");
  EXPECT_EQ(values.leftMargin, 4);
  EXPECT_EQ(values.pen, Pen::Small);

  // A file that is there but cannot be read is said once, as a whole.
  files.openFailures = {70};
  SettingsValues untouched;
  ReadSettingsFiles(files, {"/etc/tenjiplot.conf"}, untouched, problems);
  EXPECT_EQ(Said(problems), std::vector<std::string>{"/etc/tenjiplot.conf:0 "});
  EXPECT_FALSE(untouched.deviceText);
}

TEST(StartupSettings, TheDeviceTextChoosesTheMenuWordItGoesWith) {
  const struct {
    const char* text;
    const char* label;
  } cases[] = {{"LPT1:", "ｾﾝﾄﾛﾆｸｽ"},
               {"lpt1:", "ｾﾝﾄﾛﾆｸｽ"},
               {"COM1:9600,N,8,1", "RS-232C_1"},
               {"COM2:9600,N,8,1", "RS-232C_2"},
               // Any other text is offered unchanged by その他: RS-232C_1 would replace it.
               {"COM1:9600,N,7,2", "その他"},
               {"/dev/ttyUSB0:9600,N,8,1", "その他"},
               {"SCRN:", "その他"}};
  for (const auto& c : cases)
    EXPECT_EQ(ShiftJisToUtf8(DestinationLabelOf(c.text)), c.label) << c.text;

  const StartupSettings builtIn = StartupSettingsFrom({}, "");
  EXPECT_EQ(builtIn.deviceLabel, "RS-232C_1");
  EXPECT_EQ(builtIn.deviceText, "COM1:9600,N,7,2");
  EXPECT_EQ(builtIn.leftMargin, 0);
  EXPECT_EQ(builtIn.pen, Pen::Standard);

  SettingsValues fromFile;
  fromFile.deviceText = "LPT1:";
  fromFile.pen = Pen::Large;
  const StartupSettings overridden = StartupSettingsFrom(fromFile, "SCRN:");
  EXPECT_EQ(overridden.deviceText, "SCRN:");
  EXPECT_EQ(ShiftJisToUtf8(overridden.deviceLabel), "その他");
  EXPECT_EQ(overridden.pen, Pen::Large);
}

}  // namespace
}  // namespace tenji
