#pragma once

#include <pappl/pappl.h>

#include <string>

namespace tenji {

// PAPPL takes the printer's own job attributes as they come and hands their text on, so a
// margin sent as the keyword "3" would pass for the integer 3. Empty when each of them the job
// holds has its type (tenji-margin an integer, the others keywords), or is a name: a CUPS queue
// sends every `lp -o` option it does not know as a name, and its values are then read as text.
// Else the first that has not, in words.
std::string WrongAttributeType(pappl_job_t* job);

}  // namespace tenji
