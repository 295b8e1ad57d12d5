#include "app/dialogue/disk_file_system.hh"

#include <gtest/gtest.h>

#include "support/fake_disks.hh"
#include "support/memory_platform.hh"

namespace tenji {
namespace {

TEST(DiskFileSystem, OpensTheHostFileOfADosPathOrAHostPath) {
  testing::FakeDisks disks;
  disks.Drive('C', 1);
  testing::MemoryFileSystem host;
  host.files["/fake/C/DOCS/HARU.BSE"] = "dos";
  host.files["/home/doc/haru.bse"] = "host";
  DiskFileSystem files(disks, host);
  char byte = 0;
  Opened<ReadableFile> dos = files.OpenForReading("C:\\DOCS\\HARU.BSE");
  ASSERT_EQ(dos.error, 0);
  dos.channel->ReadAt(0, &byte, 1);
  EXPECT_EQ(byte, 'd');
  Opened<ReadableFile> hostFile = files.OpenForReading("/home/doc/haru.bse");
  ASSERT_EQ(hostFile.error, 0);
  hostFile.channel->ReadAt(0, &byte, 1);
  EXPECT_EQ(byte, 'h');
  EXPECT_EQ(files.OpenForReading("C:\\DOCS\\NONE.BSE").error, 53);
  // A name the drives cannot map is refused before the host is asked.
  EXPECT_EQ(files.OpenForReading("").error, 64);
  EXPECT_EQ(host.opens, 3);
}

}  // namespace
}  // namespace tenji
