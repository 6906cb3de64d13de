#include "abxchg/ListenerOwner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <unistd.h>

namespace
{
// Every address in its IPv6 form, an IPv4 address as ::ffff:a.b.c.d.
using AddressBytes = std::array<unsigned char, 16>;

constexpr unsigned long kListenState = 0x0A;
constexpr uid_t kNobody = 65534;
constexpr uid_t kDefaultFirstUserUid = 1000;

struct SocketEntry
{
    AddressBytes local{};
    uint16_t localPort = 0;
    AddressBytes remote{};
    uint16_t remotePort = 0;
    bool listening = false;
    uid_t owner = 0;
};

AddressBytes mappedIpv4(const unsigned char* ipv4)
{
    AddressBytes address{};
    address[10] = 0xff;
    address[11] = 0xff;
    std::memcpy(&address[12], ipv4, 4);
    return address;
}

bool isMappedIpv4(const AddressBytes& address)
{
    static const unsigned char prefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(address.data(), prefix, sizeof prefix) == 0;
}

bool parseNumeric(const std::string& text, AddressBytes& address)
{
    unsigned char bytes[16];
    if (::inet_pton(AF_INET, text.c_str(), bytes) == 1) {
        address = mappedIpv4(bytes);
        return true;
    }
    if (::inet_pton(AF_INET6, text.c_str(), bytes) == 1) {
        std::memcpy(address.data(), bytes, sizeof bytes);
        return true;
    }
    return false;
}

bool hexNumber(std::string_view text, unsigned long& value)
{
    if (text.empty() || text.size() > 8)
        return false;
    const std::from_chars_result parsed = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
}

// The next field of a table line, blanks around it skipped; empty at the end.
std::string_view nextField(std::string_view& line)
{
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        line = std::string_view();
        return line;
    }
    const size_t last = std::min(line.find(' ', first), line.size());
    const std::string_view field = line.substr(first, last - first);
    line.remove_prefix(last);
    return field;
}

// "0100007F:EA60" (tcp) or 32 hexadecimal digits and the port (tcp6). The kernel prints each
// 32-bit word of the address as the number its bytes make on this machine, so the bytes come
// back by storing the number again.
bool parseTableAddress(std::string_view text, AddressBytes& address, uint16_t& port)
{
    const size_t colon = text.find(':');
    unsigned long portValue = 0;
    if (colon == std::string_view::npos || !hexNumber(text.substr(colon + 1), portValue)
        || portValue > 0xFFFF)
        return false;
    port = static_cast<uint16_t>(portValue);
    const std::string_view hex = text.substr(0, colon);
    if (hex.size() != 8 && hex.size() != 32)
        return false;
    unsigned char bytes[16];
    for (size_t word = 0; word < hex.size() / 8; ++word) {
        unsigned long value = 0;
        if (!hexNumber(hex.substr(word * 8, 8), value))
            return false;
        const auto native = static_cast<uint32_t>(value);
        std::memcpy(&bytes[word * 4], &native, 4);
    }
    if (hex.size() == 8)
        address = mappedIpv4(bytes);
    else
        std::memcpy(address.data(), bytes, sizeof bytes);
    return true;
}

// "sl local remote state tx:rx tr:when retransmits uid ...": the entry, when it is one whose
// local port is port (the others cannot take a connection to it).
bool parseTableLine(std::string_view line, uint16_t port, SocketEntry& entry)
{
    nextField(line); // the slot
    if (!parseTableAddress(nextField(line), entry.local, entry.localPort) || entry.localPort != port)
        return false;
    unsigned long state = 0;
    if (!parseTableAddress(nextField(line), entry.remote, entry.remotePort)
        || !hexNumber(nextField(line), state))
        return false;
    for (int skipped = 0; skipped < 3; ++skipped) // queues, timer, retransmits
        nextField(line);
    const std::string_view owner = nextField(line);
    unsigned long ownerValue = 0;
    const std::from_chars_result parsed =
        std::from_chars(owner.data(), owner.data() + owner.size(), ownerValue);
    if (owner.empty() || parsed.ec != std::errc() || parsed.ptr != owner.data() + owner.size())
        return false;
    entry.listening = state == kListenState;
    entry.owner = static_cast<uid_t>(ownerValue);
    return true;
}

// The sockets whose local port is port.
std::vector<SocketEntry> socketsOnPort(uint16_t port)
{
    std::vector<SocketEntry> entries;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line); // the column titles
        while (std::getline(file, line)) {
            SocketEntry entry;
            if (parseTableLine(line, port, entry))
                entries.push_back(entry);
        }
    }
    return entries;
}

// A listener on the address itself or on the wildcard address takes connections to it. A "::"
// listener may be limited to IPv6; counting it all the same errs on the side of refusing.
bool takesConnectionsTo(const SocketEntry& entry, const AddressBytes& address, uint16_t port)
{
    static const AddressBytes anyIpv6{};
    static const unsigned char anyIpv4Bytes[4] = {0, 0, 0, 0};
    static const AddressBytes anyIpv4 = mappedIpv4(anyIpv4Bytes);
    return entry.listening && entry.localPort == port
           && (entry.local == address || entry.local == anyIpv6
               || (isMappedIpv4(address) && entry.local == anyIpv4));
}

uid_t firstUserUid()
{
    // Accounts of people start at UID_MIN of the system's account rules; those below are the
    // system's own.
    std::ifstream rules("/etc/login.defs");
    std::string line;
    while (std::getline(rules, line)) {
        std::istringstream fields(line);
        std::string name;
        unsigned long value = 0;
        if (fields >> name && name == "UID_MIN" && fields >> value)
            return static_cast<uid_t>(value);
    }
    return kDefaultFirstUserUid;
}

bool isTrustedOwner(uid_t owner)
{
    static const uid_t firstUser = firstUserUid();
    return owner == 0 || owner == ::geteuid() || owner == ::getuid() || owner < firstUser || owner == kNobody;
}
} // namespace

bool ListenerOwner::isLoopback(const std::string& address)
{
    AddressBytes bytes{};
    if (!parseNumeric(address, bytes))
        return false;
    static const AddressBytes ipv6Loopback = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return bytes == ipv6Loopback || (isMappedIpv4(bytes) && bytes[12] == 127);
}

ListenerOwner::Verdict ListenerOwner::checkConnection(const std::string& peerAddress, uint16_t peerPort,
                                                      const std::string& localAddress, uint16_t localPort)
{
    AddressBytes peer{};
    AddressBytes local{};
    if (!parseNumeric(peerAddress, peer) || !parseNumeric(localAddress, local))
        return Verdict::Unknown;
    bool found = false;
    for (const SocketEntry& entry : socketsOnPort(peerPort)) {
        // The socket that accepted this very connection, and every listener that could have.
        const bool acceptedUs = entry.local == peer && entry.localPort == peerPort && entry.remote == local
                                && entry.remotePort == localPort;
        if (!acceptedUs && !takesConnectionsTo(entry, peer, peerPort))
            continue;
        if (!isTrustedOwner(entry.owner))
            return Verdict::OtherUser;
        found = true;
    }
    return found ? Verdict::Trusted : Verdict::Unknown;
}
