#pragma once

#include <string>
#include <vector>

#include "translate/kana_pieces.hh"

namespace tenji {

// The kana braille of a paragraph's pieces with its blanks: one between words, none inside a
// word, two after 。, one after 、, none around ・ and inside brackets.
std::string KanaWithBlanks(const std::vector<KanaPiece>& pieces);

}  // namespace tenji
