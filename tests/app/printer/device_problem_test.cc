#include "app/printer/device_problem.hh"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_tree.hh"

namespace tenji {
namespace {

TEST(DeviceProblemOf, SaysWhatMustExistForEachKindOfDevice) {
  testing::TempTree tree({"out/emb.prn", "folder/"});
  struct Case {
    std::string uri;
    std::string english;  // the start of the problem, empty: none
  };
  const Case cases[] = {
      {"file://" + tree.Path("out/emb.prn"), ""},
      {"file://" + tree.Path("folder"), ""},  // each job becomes a file there
      {"file://" + tree.Path("out/gone.prn"), "the file " + tree.Path("out/gone.prn") + " does not exist"},
      {"file://" + tree.Path("nowhere/gone.prn"), "the folder " + tree.Path("nowhere") + " does not exist"},
      {"serial:" + tree.Path("ttyUSB0") + "?baud=9600", "the device " + tree.Path("ttyUSB0") + " is not there"},
      {"parallel:" + tree.Path("out/emb.prn"), tree.Path("out/emb.prn") + " is not a device"},
      {"serial:/dev/null", ""},
      {"usb://Ricoh/TZ100?serial=1", ""},  // nothing of this machine's paths to look at
      {"serial:relative?baud=9600", ""},   // refused by the port's own parser, not here
  };
  for (const Case& c : cases) {
    const DeviceProblem problem = DeviceProblemOf(c.uri);
    EXPECT_EQ(problem.english.substr(0, c.english.size()), c.english) << c.uri;
    EXPECT_EQ(problem.empty(), c.english.empty()) << c.uri;
    EXPECT_EQ(problem.japanese.empty(), c.english.empty()) << c.uri;
  }
}

}  // namespace
}  // namespace tenji
