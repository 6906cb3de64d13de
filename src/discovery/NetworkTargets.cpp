/*
 * Turns address text into socket endpoints for the discovery requests, and back again.
 * parseEndpoint reads one numeric address, parsing IPv4 by hand and IPv6 through getaddrinfo.
 * findTargets builds on it: it expands an empty address into the local broadcast or multicast
 * endpoints listed by getifaddrs, and an IPv4 address ending in 0 into a sweep of its /24 network.
 * addressText and sameHost let callers print and compare the senders of answers.
 */
#include "discovery/NetworkTargets.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>

namespace
{
// Host numbers of the sweep; 0 and 255, the network and broadcast addresses of a /24, are left
// out.
constexpr int kSweepFirstHost = 1;
constexpr int kSweepLastHost = 254;

// inet_pton() refuses leading zeros, which the program's own address check accepts as decimal.
bool parseIpv4(const std::string& text, std::uint32_t* hostOrder)
{
    std::uint32_t value = 0;
    int parts = 0;
    std::size_t position = 0;
    while (parts < 4) {
        std::size_t digits = 0;
        unsigned part = 0;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9' && digits < 3) {
            part = part * 10 + static_cast<unsigned>(text[position] - '0');
            ++position;
            ++digits;
        }
        if (digits == 0 || part > 255) {
            return false;
        }
        // Each new part shifts the earlier ones up one byte, so the first part ends up highest.
        value = (value << 8) | part;
        ++parts;
        if (parts < 4) {
            if (position >= text.size() || text[position] != '.') {
                return false;
            }
            ++position;
        }
    }
    *hostOrder = value;
    return position == text.size();
}

// The address and the port go to network order; the rest of the storage stays zero from Endpoint's
// initializer.
Endpoint ipv4Endpoint(std::uint32_t hostOrder, std::uint16_t port)
{
    Endpoint endpoint;
    auto* address = reinterpret_cast<sockaddr_in*>(&endpoint.address);
    address->sin_family = AF_INET;
    address->sin_port = htons(port);
    address->sin_addr.s_addr = htonl(hostOrder);
    endpoint.length = sizeof(sockaddr_in);
    return endpoint;
}

// Lets unique_ptr free the getifaddrs list on every way out of addLocalNetworks, including a
// throwing push_back.
struct InterfaceListDeleter
{
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

void addLocalNetworks(int family, std::uint16_t port, Targets* targets)
{
    ifaddrs* list = nullptr;
    // If the interfaces cannot be listed, targets stay empty and no error is reported.
    if (getifaddrs(&list) != 0) {
        return;
    }
    std::unique_ptr<ifaddrs, InterfaceListDeleter> owner(list);
    std::vector<unsigned> ipv6Interfaces;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // Only interfaces that are up, not loopback and have an address of the requested family
        // are used.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family || !(entry->ifa_flags & IFF_UP)
            || (entry->ifa_flags & IFF_LOOPBACK)) {
            continue;
        }
        if (family == AF_INET) {
            // IPv4 needs a broadcast address; several addresses or interfaces sharing one
            // broadcast address give a single endpoint.
            if (!(entry->ifa_flags & IFF_BROADCAST) || !entry->ifa_broadaddr) {
                continue;
            }
            const auto* broadcast = reinterpret_cast<const sockaddr_in*>(entry->ifa_broadaddr);
            Endpoint endpoint = ipv4Endpoint(ntohl(broadcast->sin_addr.s_addr), port);
            bool known = false;
            for (const Endpoint& existing : targets->endpoints) {
                known = known || sameHost(existing, endpoint);
            }
            if (!known) {
                targets->endpoints.push_back(endpoint);
            }
            continue;
        }
        // One request to the link-local all-nodes group per interface (an interface has several
        // IPv6 addresses).
        const unsigned index = if_nametoindex(entry->ifa_name);
        // Skips an interface without multicast or one whose name yields no index, since the index
        // becomes the scope id.
        if (!(entry->ifa_flags & IFF_MULTICAST) || index == 0) {
            continue;
        }
        bool known = false;
        for (unsigned existing : ipv6Interfaces) {
            known = known || existing == index;
        }
        if (known) {
            continue;
        }
        ipv6Interfaces.push_back(index);
        Endpoint endpoint;
        auto* address = reinterpret_cast<sockaddr_in6*>(&endpoint.address);
        address->sin6_family = AF_INET6;
        address->sin6_port = htons(port);
        inet_pton(AF_INET6, "ff02::1", &address->sin6_addr);
        // The scope id chooses the interface, because the link-local group ff02::1 exists on every
        // link.
        address->sin6_scope_id = index;
        endpoint.length = sizeof(sockaddr_in6);
        targets->endpoints.push_back(endpoint);
    }
}
} // namespace

bool parseEndpoint(const std::string& text, int family, std::uint16_t port, Endpoint* endpoint)
{
    if (family == AF_INET) {
        std::uint32_t hostOrder = 0;
        if (!parseIpv4(text, &hostOrder)) {
            return false;
        }
        *endpoint = ipv4Endpoint(hostOrder, port);
        return true;
    }
    // Any other family gives false; an empty IPv6 text is refused before getaddrinfo is called.
    if (family != AF_INET6 || text.empty()) {
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET6;
    hints.ai_socktype = SOCK_DGRAM;
    // AI_NUMERICHOST prevents a name lookup; a zone such as "%eth0" is read into sin6_scope_id.
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* result = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &result) != 0 || !result) {
        return false;
    }
    Endpoint parsed;
    std::memcpy(&parsed.address, result->ai_addr, result->ai_addrlen);
    parsed.length = result->ai_addrlen;
    freeaddrinfo(result);
    // getaddrinfo was given no service, so the port is set here, after the copy.
    reinterpret_cast<sockaddr_in6*>(&parsed.address)->sin6_port = htons(port);
    *endpoint = parsed;
    return true;
}

bool findTargets(const std::string& address, int family, std::uint16_t port, Targets* targets)
{
    // The targets are reset first, so a failed parse leaves an empty list.
    targets->endpoints.clear();
    targets->broadcast = false;
    if (address.empty()) {
        // Only this case is marked broadcast; the 254 targets of a sweep count as unicast.
        targets->broadcast = true;
        addLocalNetworks(family, port, targets);
        return true;
    }
    Endpoint endpoint;
    if (!parseEndpoint(address, family, port, &endpoint)) {
        return false;
    }
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(&endpoint.address);
    if (family == AF_INET && (ntohl(ipv4->sin_addr.s_addr) & 0xFFu) == 0) {
        const std::uint32_t network = ntohl(ipv4->sin_addr.s_addr);
        for (int host = kSweepFirstHost; host <= kSweepLastHost; ++host) {
            targets->endpoints.push_back(ipv4Endpoint(network | static_cast<std::uint32_t>(host), port));
        }
        return true;
    }
    targets->endpoints.push_back(endpoint);
    return true;
}

std::string addressText(const sockaddr* address, socklen_t length)
{
    char text[NI_MAXHOST] = {};
    // NI_NUMERICHOST prevents a reverse lookup; on failure the text is empty.
    if (getnameinfo(address, length, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) != 0) {
        return {};
    }
    return text;
}

bool sameHost(const Endpoint& left, const Endpoint& right)
{
    // Ports are never compared; IPv6 also compares the scope id, so one link-local address seen on
    // two interfaces counts as two hosts.
    if (left.family() != right.family()) {
        return false;
    }
    if (left.family() == AF_INET) {
        return reinterpret_cast<const sockaddr_in*>(&left.address)->sin_addr.s_addr
               == reinterpret_cast<const sockaddr_in*>(&right.address)->sin_addr.s_addr;
    }
    const auto* left6 = reinterpret_cast<const sockaddr_in6*>(&left.address);
    const auto* right6 = reinterpret_cast<const sockaddr_in6*>(&right.address);
    return std::memcmp(&left6->sin6_addr, &right6->sin6_addr, sizeof(in6_addr)) == 0
           && left6->sin6_scope_id == right6->sin6_scope_id;
}
