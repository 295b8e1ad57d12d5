#pragma once

#include <string>
#include <vector>

namespace tenji {

// The 8.3 names under which DOS programs see the entries of one host directory, in the order
// of `hostNames` (UTF-8, all the names of the directory that are shown, each once).
//
// A name that converts to Shift-JIS and, with its ASCII letters upper-cased, is a valid 8.3
// name keeps that form ("story.bes" is STORY.BES, "点字.bse" is 点字.BSE). Any other name, and
// every name after the first (in byte order of the host names) that folds to an 8.3 name
// already given, gets an alias: up to six characters of its base, "~", a number and up to three
// characters of its extension (MYLONG~1.BES), the numbers counted in byte order of the host
// names. A double-byte character counts two bytes and is never split. The same directory
// content therefore always gives the same names. A name that can get no alias at all (past
// ~999999 with one stem) gets the empty text and is not shown.
std::vector<std::string> ShortNamesFor(const std::vector<std::string>& hostNames);

}  // namespace tenji
