#include "platform/system/posix_files.hh"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tenji {
namespace {

class PosixFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/posix-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
};

std::string ReadAll(ReadableFile& file) {
  std::string text(static_cast<std::size_t>(file.Length().length), '\0');
  ReadOutcome outcome = file.ReadAt(0, text.data(), text.size());
  text.resize(outcome.count);
  return text;
}

TEST_F(PosixFilesTest, RefusesAFifoWithoutWaitingForAWriter) {
  ASSERT_EQ(::mkfifo(Path("f.BSE").c_str(), 0600), 0);
  PosixFileSystem files(OtherDocuments::Refuse);
  Opened<ReadableFile> opened = files.OpenForReading(Path("f.BSE"));
  EXPECT_EQ(opened.channel, nullptr);
  EXPECT_EQ(opened.error, 54);
  EXPECT_EQ(files.OpenForReading("/dev/null").error, 54);
  EXPECT_EQ(files.OpenForReading(folder_).error, 64);
}

TEST_F(PosixFilesTest, SpoolsAFifoOnceAndServesEveryLaterOpen) {
  ASSERT_EQ(::mkfifo(Path("f.BSE").c_str(), 0600), 0);
  // A reader held open keeps the written bytes in the FIFO after the writer has gone.
  int keep = ::open(Path("f.BSE").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(keep, 0);
  int writer = ::open(Path("f.BSE").c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "document bytes", 14), 14);
  ::close(writer);

  PosixFileSystem files(OtherDocuments::Spool);
  Opened<ReadableFile> first = files.OpenForReading(Path("f.BSE"));
  ::close(keep);
  ASSERT_EQ(first.error, 0);
  EXPECT_EQ(ReadAll(*first.channel), "document bytes");
  Opened<ReadableFile> again = files.OpenForReading(Path("f.BSE"));
  ASSERT_EQ(again.error, 0);
  EXPECT_EQ(ReadAll(*again.channel), "document bytes");
}

TEST_F(PosixFilesTest, AnOutputInAMissingFolderIsAMissingPath) {
  EXPECT_EQ(OpenOutputFile(Path("no/such/x.plt")).error, 76);
  EXPECT_EQ(OpenOutputFile(Path("x.plt")).error, 0);
}

}  // namespace
}  // namespace tenji
