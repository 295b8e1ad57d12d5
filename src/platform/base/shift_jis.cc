#include "platform/base/shift_jis.hh"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace tenji {
namespace {

// Converts with iconv; a byte sequence that does not convert is replaced by '?' when `lenient`,
// else it is a fault.
std::string Convert(std::string_view input, const char* toCode, const char* fromCode,
                    bool lenient) {
  iconv_t cd = iconv_open(toCode, fromCode);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("no text conversion from ") + fromCode + " to " + toCode);
  std::string output;
  output.resize(input.size() * 4 + 16);
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  while (inLeft > 0) {
    std::size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      std::size_t used = output.size() - outLeft;
      output.resize(output.size() * 2);
      out = output.data() + used;
      outLeft = output.size() - used;
      continue;
    }
    if (!lenient) {
      iconv_close(cd);
      throw std::runtime_error("text does not convert: " + std::string(input));
    }
    if (outLeft == 0) {
      std::size_t used = output.size();
      output.resize(output.size() * 2);
      out = output.data() + used;
      outLeft = output.size() - used;
    }
    *out++ = '?';
    --outLeft;
    ++in;
    --inLeft;
    // One "?" for a whole UTF-8 character, not one for each of its bytes.
    if (std::string_view(fromCode) == "UTF-8")
      while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
        ++in;
        --inLeft;
      }
  }
  iconv_close(cd);
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string ToShiftJis(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", false); }

std::string ToShiftJisLenient(std::string_view utf8) {
  return Convert(utf8, "CP932", "UTF-8", true);
}

std::string ShiftJisToUtf8(std::string_view sjis) { return Convert(sjis, "UTF-8", "CP932", true); }

std::string ShiftJisTo(std::string_view sjis, const char* toCode) {
  return Convert(sjis, toCode, "CP932", true);
}

bool IsShiftJisLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace tenji
