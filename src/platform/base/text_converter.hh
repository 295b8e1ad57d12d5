#pragma once

#include <string>
#include <string_view>

namespace tenji {

// One open iconv conversion between two code sets, closed with its owner. Opening one costs
// more than converting a name, so a caller that converts many texts keeps one.
class TextConverter {
 public:
  TextConverter(const char* toCode, const char* fromCode);
  ~TextConverter();
  TextConverter(const TextConverter&) = delete;
  TextConverter& operator=(const TextConverter&) = delete;

  // False when iconv has no such conversion; nothing then converts.
  bool Usable() const;

  // The whole of `input`, from the initial state of both code sets, into `output`. False when
  // some sequence has no form in the target or is no character of the source (also a cut-off
  // last character); `output` then holds what came before it.
  bool Convert(std::string_view input, std::string& output);

  // The same, but every byte that starts no convertible sequence becomes `replacement` and
  // the conversion goes on after it.
  std::string ConvertReplacing(std::string_view input, char replacement);

  // For a UTF-8 source, character by character: a character that has no form in the target,
  // and a byte that starts no well-formed UTF-8 sequence (a Latin-1 name, say), each become
  // one `replacement`, and the characters after it are kept.
  std::string ConvertEachUtf8Character(std::string_view utf8, char replacement);

 private:
  // Converts what of `input` it can onto the end of `output`; `input` keeps what is left at the
  // first sequence that does not convert. The errno of that stop, or 0.
  int ConvertOnto(std::string_view& input, std::string& output);

  void* handle_;
};

}  // namespace tenji
