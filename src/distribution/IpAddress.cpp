/*
 * Checks whether a text is a dotted IPv4 address or a colon-separated IPv6 address by scanning it
 * through QStringView slices, so no string is copied. IsValidIpAddress tries the IPv4 rule first
 * and falls back to the IPv6 rule, and both rules use helpers that test one decimal part or one
 * hexadecimal group.
 */
#include "distribution/IpAddress.h"

#include <QStringView>

namespace
{
constexpr int kIpv4Parts = 4;
constexpr int kIpv6Groups = 8;

// At most three digits keeps value at or below 999, so it cannot overflow. Leading zeros pass, so
// "007" gives 7.
bool isDecimalPart(QStringView part)
{
    if (part.isEmpty() || part.size() > 3) {
        return false;
    }
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value < 256;
}

bool isHexGroup(QStringView group)
{
    if (group.isEmpty() || group.size() > 4) {
        return false;
    }
    for (const QChar c : group) {
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex) {
            return false;
        }
    }
    return true;
}

// The text splits at its first three full stops; a further stop in the last part spoils it.
bool isIpv4(QStringView text)
{
    qsizetype start = 0;
    for (int part = 0; part < kIpv4Parts - 1; ++part) {
        const qsizetype dot = text.indexOf(u'.', start);
        if (dot < 0 || !isDecimalPart(text.mid(start, dot - start))) {
            return false;
        }
        start = dot + 1;
    }
    return isDecimalPart(text.mid(start));
}

// Walks the text colon by colon through at most eight groups. An empty piece between two colons is
// the one allowed "::", and the text must end in a group. "1:2:3:4:5:6:7:8" ends at its eighth
// group and passes; "1:2:3" ends at its third group and passes only when a "::" was seen.
bool isIpv6(QStringView text)
{
    bool doubleColonSeen = false;
    qsizetype start = 0;
    for (int group = 0; group < kIpv6Groups; ++group) {
        const qsizetype colon = text.indexOf(u':', start);
        if (colon < 0) {
            // The last group; a zone index may follow after "%".
            QStringView last = text.mid(start);
            const qsizetype percent = last.indexOf(u'%');
            if (percent >= 0) {
                last = last.left(percent);
            }
            return isHexGroup(last) && (group == kIpv6Groups - 1 || doubleColonSeen);
        }
        const QStringView current = text.mid(start, colon - start);
        start = colon + 1;
        if (!current.isEmpty()) {
            if (!isHexGroup(current)) {
                return false;
            }
            continue;
        }
        if (doubleColonSeen) {
            return false;
        }
        doubleColonSeen = true;
        if (colon == 0) {
            // A leading "::" is one mark, not two; a lone leading colon is no address at all.
            if (!text.mid(1).startsWith(u':')) {
                return false;
            }
            start = 2;
        }
    }
    // Eight separators were found before any last group, which means there are too many groups.
    return false;
}
} // namespace

// isIpv6Address must point to a bool, because it is written before any check runs.
bool IsValidIpAddress(const QString& text, bool* isIpv6Address)
{
    *isIpv6Address = false;
    if (text.isEmpty()) {
        return false;
    }
    if (isIpv4(text)) {
        return true;
    }
    *isIpv6Address = true;
    return isIpv6(text);
}
