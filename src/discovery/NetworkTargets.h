#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <vector>

// Where the requests of a find or a query go.
struct Endpoint
{
    sockaddr_storage address{};
    socklen_t length = 0;

    const sockaddr* socketAddress() const { return reinterpret_cast<const sockaddr*>(&address); }
    int family() const { return address.ss_family; }
};

struct Targets
{
    std::vector<Endpoint> endpoints;
    // Broadcast and multicast requests may draw any number of answers from anywhere; unicast
    // requests are done once each target has answered.
    bool broadcast = false;
};

// A numeric address of the family (AF_INET or AF_INET6) with the port. IPv4 takes four decimal
// parts, each 0 to 255, leading zeros allowed; IPv6 may carry a zone ("fe80::1%eth0").
bool parseEndpoint(const std::string& text, int family, std::uint16_t port, Endpoint* endpoint);

// The targets of a find: the local networks for an empty address, the hosts 1 to 254 of a /24
// network for an IPv4 address ending in ".0", the address itself otherwise. False for an address
// that is not a numeric address of the family.
bool findTargets(const std::string& address, int family, std::uint16_t port, Targets* targets);

// The numeric text of an address, with its zone for a link-local IPv6 address.
std::string addressText(const sockaddr* address, socklen_t length);

// Whether two endpoints name the same host (ports aside).
bool sameHost(const Endpoint& left, const Endpoint& right);
