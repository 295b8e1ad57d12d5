#include "platform/system/short_names.hh"

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/dos_names.hh"
#include "platform/base/text_converter.hh"

namespace tenji {
namespace {

// One converter for a whole directory: opening iconv for every name would cost more than the
// rest of the listing.
class ShiftJisEncoder {
 public:
  // False when some character has no Shift-JIS form (or the text is not UTF-8).
  bool Convert(std::string_view utf8, std::string& sjis) { return converter_.Convert(utf8, sjis); }

  // Character by character: what does not convert becomes "_".
  std::string ConvertLeniently(std::string_view utf8) {
    return converter_.ConvertEachUtf8Character(utf8, '_');
  }

 private:
  TextConverter converter_{"CP932", "UTF-8"};
};

bool IsAliasCharacter(std::string_view character) {
  if (character.size() == 2) return true;
  return IsValidShortName(character);
}

// The characters of one part of a name as an alias may hold them: letters upper-cased, blanks
// and points dropped, anything else DOS forbids replaced by "_".
std::string AliasCharacters(std::string_view sjis) {
  std::string upper = UpperCaseDosName(sjis);
  std::string kept;
  for (std::size_t i = 0; i < upper.size();) {
    std::size_t length = CharacterLength(upper, i);
    std::string_view character(upper.data() + i, length);
    if (character != " " && character != ".") {
      if (IsAliasCharacter(character)) {
        kept.append(character);
      } else {
        kept += '_';
      }
    }
    i += length;
  }
  return kept;
}

// At most `bytes` bytes of whole characters.
std::string Leading(std::string_view sjis, std::size_t bytes) {
  std::size_t end = 0;
  while (end < sjis.size()) {
    std::size_t length = CharacterLength(sjis, end);
    if (end + length > bytes) break;
    end += length;
  }
  return std::string(sjis.substr(0, end));
}

struct AliasStem {
  std::string base;       // the filtered base, at most six bytes
  std::string extension;  // at most three bytes
};

AliasStem StemOf(const std::string& sjis) {
  // A point is never the second byte of a double-byte character, so the last one is found
  // directly. A leading point starts no extension.
  std::size_t point = sjis.rfind('.');
  if (point == 0) point = std::string::npos;
  std::string base = AliasCharacters(std::string_view(sjis).substr(0, point));
  std::string extension =
      point == std::string::npos ? std::string() : AliasCharacters(sjis.substr(point + 1));
  if (base.empty()) base = "_";
  return {Leading(base, 6), Leading(extension, 3)};
}

std::string AliasName(const AliasStem& stem, int number) {
  std::string tail = "~" + std::to_string(number);
  std::string name = Leading(stem.base, 8 - tail.size()) + tail;
  if (!stem.extension.empty()) name += "." + stem.extension;
  return name;
}

}  // namespace

std::vector<std::string> ShortNamesFor(const std::vector<std::string>& hostNames) {
  std::vector<std::size_t> order(hostNames.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });

  ShiftJisEncoder encoder;
  std::vector<std::string> names(hostNames.size());
  std::vector<std::string> sjisNames(hostNames.size());
  std::vector<bool> converted(hostNames.size());
  std::unordered_set<std::string> taken;
  taken.reserve(hostNames.size() * 2);

  // Names that are 8.3 names already are reserved first, so that no alias can take one.
  for (std::size_t index : order) {
    converted[index] = encoder.Convert(hostNames[index], sjisNames[index]);
    if (!converted[index]) continue;
    std::string upper = UpperCaseDosName(sjisNames[index]);
    if (IsValidShortName(upper) && taken.insert(upper).second) names[index] = std::move(upper);
  }

  std::unordered_map<std::string, int> nextNumber;
  for (std::size_t index : order) {
    if (!names[index].empty()) continue;
    std::string sjis =
        converted[index] ? sjisNames[index] : encoder.ConvertLeniently(hostNames[index]);
    AliasStem stem = StemOf(sjis);
    int& number = nextNumber[stem.base + "." + stem.extension];
    for (;;) {
      ++number;
      if (number > 999999) break;
      std::string alias = AliasName(stem, number);
      if (taken.insert(alias).second) {
        names[index] = std::move(alias);
        break;
      }
    }
  }
  return names;
}

}  // namespace tenji
