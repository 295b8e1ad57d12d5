#pragma once

namespace tenji {

// Makes `handler` the action of `signalNumber`, with no other signal held off while it runs
// and the SA_ `flags` given (SA_RESTART, SA_RESETHAND).
void SetSignalHandler(int signalNumber, void (*handler)(int), int flags);

}  // namespace tenji
