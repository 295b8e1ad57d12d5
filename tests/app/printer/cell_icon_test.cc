#include "app/printer/cell_icon.hh"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tenji {
namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t Crc(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

// The pixels of the icon: its chunks are checked, its stored blocks joined.
std::string Pixels(const std::string& png, int& width) {
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  std::string data;
  for (std::size_t at = 8; at < png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string typeAndBody = png.substr(at + 4, 4 + length);
    EXPECT_EQ(Crc(typeAndBody), BigEndian(png, at + 8 + length)) << typeAndBody.substr(0, 4);
    if (typeAndBody.starts_with("IHDR")) width = static_cast<int>(BigEndian(typeAndBody, 4));
    if (typeAndBody.starts_with("IDAT")) data += typeAndBody.substr(4);
    at += 12 + length;
  }
  std::string raw;
  for (std::size_t at = 2; at + 5 <= data.size() - 4;) {
    const std::size_t length = static_cast<unsigned char>(data[at + 1]) | (static_cast<unsigned char>(data[at + 2]) << 8);
    raw += data.substr(at + 5, length);
    const bool last = data[at] & 1;
    at += 5 + length;
    if (last) break;
  }
  return raw;
}

TEST(BrailleCellIcon, IsAPngOfOneCellWithDotsOneTwoAndFourRaised) {
  for (int size : {48, 128, 512}) {
    int width = 0;
    const std::string raw = Pixels(BrailleCellIcon(size), width);
    ASSERT_EQ(width, size);
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(size) * (2 * size + 1));
    auto grey = [&](double x, double y) {
      const std::size_t row = static_cast<std::size_t>(y * size), column = static_cast<std::size_t>(x * size);
      return static_cast<unsigned char>(raw[row * (2 * size + 1) + 1 + 2 * column]);
    };
    auto alpha = [&](double x, double y) {
      const std::size_t row = static_cast<std::size_t>(y * size), column = static_cast<std::size_t>(x * size);
      return static_cast<unsigned char>(raw[row * (2 * size + 1) + 2 + 2 * column]);
    };
    EXPECT_LT(grey(0.36, 0.25), 60) << size;   // dot 1
    EXPECT_LT(grey(0.36, 0.50), 60) << size;   // dot 2
    EXPECT_GT(grey(0.36, 0.75), 150) << size;  // dot 3, a hollow
    EXPECT_LT(grey(0.64, 0.25), 60) << size;   // dot 4
    EXPECT_GT(grey(0.50, 0.40), 240) << size;  // the sheet
    EXPECT_EQ(alpha(0.01, 0.01), 0) << size;   // round it, nothing
  }
}

}  // namespace
}  // namespace tenji
