#pragma once

#include <csignal>

namespace tenji {

// From now on SIGTERM only raises the returned flag (the program ends its job in an orderly
// way where it next looks), and a closed output gives a write error instead of ending the
// program on SIGPIPE.
const volatile std::sig_atomic_t* WatchTermination();

}  // namespace tenji
