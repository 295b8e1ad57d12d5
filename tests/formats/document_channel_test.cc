#include "formats/document_channel.hh"

#include <gtest/gtest.h>

#include "support/memory_platform.hh"

namespace tenji {
namespace {

using testing::MemoryFile;
using testing::RecordingTrap;

TEST(DocumentChannel, PositionsAreOneBasedAndReadsContinue) {
  MemoryFile file(std::string("\x01\x02\xfe\xff", 4));
  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  DocumentChannel document(file, trap);
  EXPECT_EQ(document.Length(), 4u);
  EXPECT_EQ(document.ReadByteAt(1), 1);
  EXPECT_EQ(document.ReadByte(), 2);
  EXPECT_EQ(document.Position(), 3u);
  EXPECT_EQ(document.ReadInt16(), -2);  // 0xFFFE, least significant byte first
  EXPECT_EQ(document.ReadInt16At(1), 0x0201);
  // Past the end and position 0 read as zero bytes.
  EXPECT_EQ(document.ReadByteAt(5), 0);
  EXPECT_EQ(document.ReadByteAt(0), 0);
  EXPECT_EQ(document.ReadBytesAt(3, 4), std::string("\xfe\xff\0\0", 4));
}

TEST(DocumentChannel, ReadsByteByByteAcrossTheBufferWithoutAReadPerByte) {
  std::string bytes;
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 % 251);
  MemoryFile file(bytes);
  RecordingTrap recorder;
  ErrorTrap trap = recorder.Trap();
  DocumentChannel document(file, trap);
  bool same = true;
  for (std::uint32_t position = 1; position <= bytes.size(); ++position)
    same = same && document.ReadByteAt(position) == static_cast<std::uint8_t>(bytes[position - 1]);
  EXPECT_TRUE(same);
  EXPECT_LE(file.reads, 4);
  // Going back re-reads, but still a window at a time.
  EXPECT_EQ(document.ReadByteAt(10), static_cast<std::uint8_t>(bytes[9]));
  EXPECT_LE(file.reads, 5);
}

TEST(DocumentChannel, AFailedReadIsRetriedAsTheSameRead) {
  MemoryFile file("abc");
  file.failures = {71, 57};
  RecordingTrap recorder;
  recorder.retries = 2;
  ErrorTrap trap = recorder.Trap();
  DocumentChannel document(file, trap);
  EXPECT_EQ(document.ReadByteAt(2), 'b');
  EXPECT_EQ(file.reads, 3);
  ASSERT_EQ(recorder.reports.size(), 2u);
  EXPECT_EQ(recorder.reports[0].number, 71);
  EXPECT_EQ(recorder.reports[1].number, 57);
}

}  // namespace
}  // namespace tenji
