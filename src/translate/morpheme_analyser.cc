#include "translate/morpheme_analyser.hh"

namespace tenji {

std::string_view SubClassOf(const Morpheme& morpheme, std::size_t index) {
  if (index >= morpheme.subClasses.size()) return {};
  return morpheme.subClasses[index];
}

}  // namespace tenji
