#include "console/key_code.hh"

#include "platform/screen/screen_model.hh"

namespace tenji {

ClassifiedKey ClassifyKey(std::string_view key) {
  ClassifiedKey classified;
  classified.text = std::string(key);
  if (key.empty()) return classified;
  auto first = static_cast<unsigned char>(key.front());
  classified.printable = first > 32;
  classified.code = static_cast<unsigned char>(key.back());
  return classified;
}

ClassifiedKey NextKey(Console& console) {
  std::string key;
  // A backend has nothing to say with an empty key; asking again keeps the widget waiting.
  while (key.empty()) key = console.keys.WaitKey(console.screen);
  return ClassifyKey(key);
}

}  // namespace tenji
