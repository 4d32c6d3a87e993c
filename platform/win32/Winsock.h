#pragma once
// Windows Sockets' host name. Windows answers the computer's DNS host name, and the computer here is the
// simulated identity of ComputerName.h, not this host: a renamed computer answers its new name. In a
// namespace of its own, beside the C library's function of the same name, which answers this host's.

namespace winsock {

constexpr int SOCKET_ERROR = -1;

// The host name and its terminating NUL in name; SOCKET_ERROR (last error WSAEFAULT) when namelen bytes do
// not hold them.
int gethostname(char* name, int namelen);

}  // namespace winsock
