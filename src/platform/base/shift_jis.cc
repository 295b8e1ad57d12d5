#include "platform/base/shift_jis.hh"

#include <stdexcept>

#include "platform/base/text_converter.hh"

namespace tenji {
namespace {

// The program's texts cannot be shown without these conversions: their lack is a fault.
void RequireUsable(const TextConverter& converter, const char* toCode, const char* fromCode) {
  if (!converter.Usable())
    throw std::runtime_error(std::string("no text conversion from ") + fromCode + " to " + toCode);
}

}  // namespace

std::string ToShiftJis(std::string_view utf8) {
  TextConverter converter("CP932", "UTF-8");
  RequireUsable(converter, "CP932", "UTF-8");
  std::string sjis;
  if (!converter.Convert(utf8, sjis))
    throw std::runtime_error("text does not convert: " + std::string(utf8));
  return sjis;
}

std::string ShiftJisToUtf8(std::string_view sjis) { return ShiftJisTo(sjis, "UTF-8"); }

std::string ShiftJisTo(std::string_view sjis, const char* toCode) {
  TextConverter converter(toCode, "CP932");
  RequireUsable(converter, toCode, "CP932");
  return converter.ConvertReplacing(sjis, '?');
}

bool IsShiftJisLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace tenji
