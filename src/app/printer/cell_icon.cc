#include "app/printer/cell_icon.hh"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tenji {
namespace {

// Dots 1, 2 and 4 are raised; the other three are shown as the hollows they would sit in, so the
// picture reads as a cell of six places.
constexpr std::array<bool, 6> kRaised = {true, true, false, true, false, false};

std::uint32_t Crc32(std::string_view bytes) {
  static constexpr auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& png, std::string_view type, std::string_view data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  std::string body(type);
  body += data;
  png += body;
  PutBigEndian(png, Crc32(body));
}

// A zlib stream of stored (uncompressed) blocks: the icon is small, and no compressor is needed.
std::string StoredZlib(std::string_view raw) {
  std::string out = "\x78\x01";
  std::size_t at = 0;
  do {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + length == raw.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out.append(raw.substr(at, length));
    at += length;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

struct Pixel {
  double grey = 0;
  double alpha = 0;
};

// The colour of one point of the picture, in units of the icon's width.
Pixel PointAt(double x, double y) {
  const double radius = 0.09;
  for (int dot = 0; dot < 6; ++dot) {
    const double cx = dot < 3 ? 0.36 : 0.64;
    const double cy = 0.25 + 0.25 * (dot % 3);
    const double dx = x - cx, dy = y - cy;
    if (dx * dx + dy * dy <= radius * radius) return kRaised[dot] ? Pixel{0.1, 1} : Pixel{0.78, 1};
  }
  // The sheet: a rounded rectangle with a dark edge.
  const double left = 0.14, right = 0.86, top = 0.06, bottom = 0.94, corner = 0.1, edge = 0.035;
  const double qx = std::max({left + corner - x, x - (right - corner), 0.0});
  const double qy = std::max({top + corner - y, y - (bottom - corner), 0.0});
  const double outside = qx * qx + qy * qy;
  if (x < left || x > right || y < top || y > bottom || outside > corner * corner) return {};
  const double inner = corner - edge;
  const bool onEdge = x < left + edge || x > right - edge || y < top + edge || y > bottom - edge ||
                      (outside > 0 && outside > inner * inner);
  return onEdge ? Pixel{0.25, 1} : Pixel{1, 1};
}

}  // namespace

std::string BrailleCellIcon(int size) {
  constexpr int kSamples = 4;
  std::string raw;
  raw.reserve(static_cast<std::size_t>(size) * (2 * size + 1));
  for (int row = 0; row < size; ++row) {
    raw += '\0';  // no filter
    for (int column = 0; column < size; ++column) {
      double grey = 0, alpha = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Pixel p = PointAt((column + (sx + 0.5) / kSamples) / size, (row + (sy + 0.5) / kSamples) / size);
          grey += p.grey * p.alpha;
          alpha += p.alpha;
        }
      }
      const double coverage = alpha / (kSamples * kSamples);
      raw += static_cast<char>(alpha > 0 ? static_cast<int>(255 * grey / alpha + 0.5) : 0);
      raw += static_cast<char>(static_cast<int>(255 * coverage + 0.5));
    }
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(size));
  PutBigEndian(header, static_cast<std::uint32_t>(size));
  header += std::string("\x08\x04\x00\x00\x00", 5);  // 8 bits, grey and alpha
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", "");
  return png;
}

const CellIcons& PrinterIcons() {
  static const CellIcons icons{BrailleCellIcon(48), BrailleCellIcon(128), BrailleCellIcon(512)};
  return icons;
}

}  // namespace tenji
