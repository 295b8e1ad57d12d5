#pragma once

#include <span>
#include <string_view>

namespace tenji {

// One text of the web pages in both languages: PAPPL's own texts (their key is PAPPL's English
// text) and the printer's (keyed by a short name).
struct PageText {
  std::string_view key;
  std::string_view english;
  std::string_view japanese;
};

// Every text the printer's pages show, with the words it means for an embosser.
std::span<const PageText> PageTexts();

}  // namespace tenji
