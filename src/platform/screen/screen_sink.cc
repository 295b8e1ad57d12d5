#include "platform/screen/screen_sink.hh"

namespace tenji {

WriteOutcome ScreenSink::Write(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t newline = bytes.find('\n', start);
    if (newline == std::string_view::npos) {
      screen_.Write(bytes.substr(start));
      break;
    }
    screen_.Write(bytes.substr(start, newline - start), true);
    start = newline + 1;
  }
  return {bytes.size(), 0};
}

}  // namespace tenji
