#pragma once

#include <csignal>

namespace tenji {

// From now on SIGTERM only raises the returned flag (the program ends its job in an orderly
// way where it next looks), and a closed output gives a write error instead of ending the
// program on SIGPIPE.
const volatile std::sig_atomic_t* WatchTermination();

// Waits until `fd` has something to read (or its end, or an error) or, once WatchTermination
// has been called, until SIGTERM asks the program to end, whichever comes first. False when the
// end has been asked for: a reader that would block does not keep a cancelled job waiting.
bool WaitReadableUnlessTerminated(int fd);

}  // namespace tenji
