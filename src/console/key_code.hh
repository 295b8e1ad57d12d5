#pragma once

#include <string>
#include <string_view>

#include "platform/screen/key_input.hh"
#include "platform/screen/key_names.hh"

namespace tenji {

// One key as every widget sees it. A key whose first byte is above the blank is printable and
// stands for its text; any other key is a control key named by the code of its last byte, so
// the blank is a control key that no widget acts on.
struct ClassifiedKey {
  std::string text;
  bool printable = false;
  int code = 0;
};

ClassifiedKey ClassifyKey(std::string_view key);

// Waits for the next key (blocking, without using the processor) and classifies it.
ClassifiedKey NextKey(Console& console);

}  // namespace tenji
