#pragma once

#include <QString>

// The address check of the connection and distribution dialogs. True for a dotted IPv4 address
// (four decimal parts of 1 to 3 digits, each below 256) or an IPv6 address of hexadecimal groups
// with at most one "::" and an optional zone after "%". *isIpv6 tells which rule decided: false
// for IPv4 and for an empty text, true whenever the IPv4 rule did not accept the text.
bool IsValidIpAddress(const QString& text, bool* isIpv6);
