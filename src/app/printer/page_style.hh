#pragma once

#include <string_view>

namespace tenji {

// The stylesheet of every page the printer serves, in place of PAPPL's. PAPPL's own asks a font
// service on the internet for its fonts: a school's printer must not make the browsers of its
// users talk to a third party, and on a network without a way out every page waited for that
// request to fail. These rules use the fonts of the user's own system.
std::string_view PrinterPageStyle();

}  // namespace tenji
