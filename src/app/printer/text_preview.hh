#pragma once

#include <pappl/pappl.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "translate/page_layout.hh"
#include "translate/translator_source.hh"

namespace tenji {

// A text uploaded to the Preview page, translated as tenjiplot-translate translates it: the
// BASE document it writes, the braille and the kana of every line of every page beside it, and
// what could not be read.
struct TextPreview {
  std::string failure;  // non-empty: the text was not translated, said in English
  std::string base;
  std::vector<LaidOutPage> pages;
  std::vector<std::string> unreadable;  // the first of them, said as the programs say them
  std::size_t unreadableCount = 0;
};

TextPreview TranslateForPreview(std::string_view text, TranslatorSource& translator);

// The braille of a page's lines as Unicode braille, each beside its kana, as a table.
void ShowBrailleLines(pappl_client_t* client, const LaidOutPage& page, int pageNumber);

// The list of the characters that could not be read, and that the braille is a draft.
void ShowTranslationNotes(pappl_client_t* client, const TextPreview& preview);

}  // namespace tenji
