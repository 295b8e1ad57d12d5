#include "console/nth_word.hh"

namespace tenji {

std::string NthWord(std::string_view list, int n) {
  if (n < 1) return {};
  int count = 0;
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    if (i == list.size()) break;
    std::size_t start = i;
    while (i < list.size() && list[i] != ' ') ++i;
    if (++count == n) return std::string(list.substr(start, i - start));
  }
  return {};
}

}  // namespace tenji
