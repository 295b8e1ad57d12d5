#pragma once

#include <memory>
#include <string_view>

#include "platform/base/io_interfaces.hh"

namespace tenji {

// Puts /dev/null, opened for reading only, on each of descriptors 0 to 2 that is closed, before
// the program opens anything: otherwise the first file it opens would become standard output
// (the stream would go into it) or standard input. Reading such a stream gives its end at once;
// writing it fails, so a closed standard output is reported like any output that fails.
void KeepStandardStreamsOccupied();

// The code set of the user's locale as iconv names it; UTF-8 where the locale says nothing
// useful (unset, or the plain C locale's ASCII).
const char* LocaleCodeSet();

// Writes the whole text to standard error unbuffered; a failing write drops the rest, since
// there is nowhere left to report it.
void WriteToStandardError(std::string_view text);

bool StandardErrorIsTerminal();

// A sink over standard output, which it leaves open.
std::unique_ptr<ByteSink> StandardOutputSink();

}  // namespace tenji
