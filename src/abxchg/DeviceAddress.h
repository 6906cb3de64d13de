#pragma once

#include <QString>

#include <cstdint>
#include <string>

// Device addresses and the identifiers built from them ("http://host:port"). An address goes
// into a URL, so only what is plainly an address is let through: an IPv4 address, an IPv6
// address (brackets optional) or a host name of letters, digits, dots and hyphens. Nothing that
// could add a user, a path, a query or a second header to the request gets in.
struct DeviceEndpoint
{
    std::string host; // as the connection takes it: an IPv6 address without brackets
    uint16_t port = 0;
};

// The host as a URL writes it (an IPv6 address in brackets); false for anything else.
bool urlHostOfAddress(const QString& address, QString& urlHost);
QString deviceUrl(const QString& urlHost, uint16_t port);
// The endpoint of an identifier deviceUrl made; false for anything else.
bool parseDeviceUrl(const QString& url, DeviceEndpoint& endpoint);
