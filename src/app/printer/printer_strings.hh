#pragma once

#include <pappl/pappl.h>

namespace tenji {

// The printer's own words on its web pages, in English and Japanese: the names of its options
// and their values, and the Preview page. PAPPL picks them by the browser's language.
void AddPrinterStrings(pappl_system_t* system);

}  // namespace tenji
