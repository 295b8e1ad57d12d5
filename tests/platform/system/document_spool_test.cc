#include "platform/system/document_spool.hh"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tenji {
namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

TEST(SpoolReserve, GrowsWithTheCopyUpToASixteenthOfTheDiskAndAtMost64MiB) {
  struct Case {
    std::uint64_t copied, disk, reserve;
  } cases[] = {
      {1 * kKiB, 64 * kKiB, 1 * kKiB},          // a small document on a small disk
      {10 * kKiB, 64 * kKiB, 4 * kKiB},         // a sixteenth of the small disk
      {1 * kKiB, 100 * 1024 * kMiB, 1 * kKiB},  // a small document leaves as much again
      {1024 * kMiB, 100 * 1024 * kMiB, 64 * kMiB},
      {0, 64 * kKiB, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpoolReserve(c.copied, c.disk), c.reserve) << c.copied << " on " << c.disk;
}

TEST(SpoolToPrivateFile, AMissingTemporaryFolderIsAMissingPathAndNamed) {
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before != nullptr ? before : "";
  ::setenv("TMPDIR", "/nonexistent-tenjiplot-spool", 1);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ::close(pipeEnds[1]);
  SpoolOutcome outcome = SpoolToPrivateFile(pipeEnds[0]);
  ::close(pipeEnds[0]);
  if (before != nullptr)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_EQ(outcome.error, 76);
  EXPECT_EQ(outcome.folder, "/nonexistent-tenjiplot-spool");
  EXPECT_FALSE(outcome.fd.Valid());
}

}  // namespace
}  // namespace tenji
