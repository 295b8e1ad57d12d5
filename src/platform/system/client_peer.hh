#pragma once

#include <optional>
#include <string>

namespace tenji {

// Who is at the other end of a connection to this program, and who this program is.

// The user id of the process at the other end of a local (AF_UNIX) socket, as the kernel
// recorded it when the connection was made; unset for any other kind of socket.
std::optional<int> PeerUserId(int socketFd);

// The user id the program's files and sockets belong to.
int EffectiveUserId();

// The login name of a user id; the number as text when the user has no name.
std::string UserNameOf(int uid);

// The definition of a C function that the program itself replaces, as the next library
// after the program defines it; null when none does.
void* NextDefinitionOf(const char* functionName);

}  // namespace tenji
