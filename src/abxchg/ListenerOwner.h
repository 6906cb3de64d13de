#pragma once

#include <cstdint>
#include <string>

// Who answers on this computer's loopback addresses. Any local user may listen on a loopback
// port before the service meant to (the USB proxy's 127.0.0.1:60000 among them) and collect what
// is sent there, the panel password first of all. The kernel's socket tables (/proc/net/tcp and
// /proc/net/tcp6) name the owner of every socket: a connection is answered by a trusted program
// when the listening sockets that take it, and the socket that accepted it, belong to root, a
// system account or the user running this program.
namespace ListenerOwner
{
enum class Verdict {
    Trusted,
    OtherUser, // a listener or the accepting socket belongs to another (non-system) user
    Unknown,   // no socket of the connection found: nobody can tell who answers
};

// 127.0.0.0/8, ::1 and ::ffff:127.0.0.0/104.
bool isLoopback(const std::string& address);

// The owner of the connection from localAddress:localPort to peerAddress:peerPort (numeric
// addresses, as the connection has them).
Verdict checkConnection(const std::string& peerAddress, uint16_t peerPort, const std::string& localAddress,
                        uint16_t localPort);
} // namespace ListenerOwner
