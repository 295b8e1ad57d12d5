#include "app/printer/page_message.hh"

namespace tenji {

std::string FillMessage(std::string_view format, const PageMessage& message) {
  std::string out;
  int numbers = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 'd' || format[i + 1] == 's')) {
      if (format[i + 1] == 's') out += message.text;
      else out += std::to_string(numbers++ == 0 ? message.first : message.second);
      ++i;
      continue;
    }
    out += format[i];
  }
  return out;
}

std::string LocalisedMessage(pappl_client_t* client, const PageMessage& message) {
  if (message.key == nullptr || *message.key == '\0') return message.text;
  return FillMessage(Loc(client, message.key), message);
}

}  // namespace tenji
