#include "platform/base/text_converter.hh"

#include <iconv.h>

#include <cerrno>

namespace tenji {
namespace {

const auto kNoHandle = reinterpret_cast<iconv_t>(-1);
constexpr auto kFailed = static_cast<std::size_t>(-1);

// The bytes of the UTF-8 character at the start of `text`; 1 for a byte that starts no
// well-formed sequence.
std::size_t Utf8Length(std::string_view text) {
  auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

TextConverter::TextConverter(const char* toCode, const char* fromCode)
    : handle_(iconv_open(toCode, fromCode)) {}

TextConverter::~TextConverter() {
  if (Usable()) iconv_close(static_cast<iconv_t>(handle_));
}

bool TextConverter::Usable() const { return static_cast<iconv_t>(handle_) != kNoHandle; }

int TextConverter::ConvertOnto(std::string_view& input, std::string& output) {
  iconv_t cd = static_cast<iconv_t>(handle_);
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  std::size_t used = output.size();
  output.resize(used + input.size() * 4 + 16);
  int stop = 0;
  // Once all of the input is in, a null input puts the target back in its initial state.
  bool flushing = false;
  for (;;) {
    char* out = output.data() + used;
    std::size_t outLeft = output.size() - used;
    std::size_t result = flushing ? iconv(cd, nullptr, nullptr, &out, &outLeft)
                                  : iconv(cd, &in, &inLeft, &out, &outLeft);
    const int error = result == kFailed ? errno : 0;
    used = output.size() - outLeft;
    if (error == E2BIG) {
      output.resize(output.size() * 2);
      continue;
    }
    if (error != 0) {
      stop = error;
      break;
    }
    if (flushing) break;
    flushing = true;
  }
  output.resize(used);
  input.remove_prefix(input.size() - inLeft);
  return stop;
}

bool TextConverter::Convert(std::string_view input, std::string& output) {
  output.clear();
  if (!Usable()) return false;
  iconv(static_cast<iconv_t>(handle_), nullptr, nullptr, nullptr, nullptr);
  return ConvertOnto(input, output) == 0 && input.empty();
}

std::string TextConverter::ConvertReplacing(std::string_view input, char replacement) {
  std::string output;
  if (!Usable()) return output;
  iconv(static_cast<iconv_t>(handle_), nullptr, nullptr, nullptr, nullptr);
  while (ConvertOnto(input, output) != 0 && !input.empty()) {
    output += replacement;
    input.remove_prefix(1);
  }
  return output;
}

std::string TextConverter::ConvertEachUtf8Character(std::string_view utf8, char replacement) {
  std::string result;
  std::string piece;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8Length(utf8.substr(i));
    if (Convert(utf8.substr(i, length), piece))
      result += piece;
    else
      result += replacement;
    i += length;
  }
  return result;
}

}  // namespace tenji
