#pragma once

#include <string>

#include "translate/text_translation.hh"

namespace tenji {

// The translator a program lends its jobs for texts. Loading a dictionary takes a while and
// much memory, so a program makes its analyser only when the first text comes.
class TranslatorSource {
 public:
  virtual ~TranslatorSource() = default;
  // The translator, or nullptr with `whyNot` said: no dictionary, a words file the user named
  // that cannot be read.
  virtual const Translator* Get(std::string& whyNot) = 0;
  // The encoding of the texts, an iconv name; empty: told from each text's bytes.
  virtual std::string Encoding() const { return {}; }
};

}  // namespace tenji
