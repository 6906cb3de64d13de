#include "abxchg/DeviceAddress.h"

#include <arpa/inet.h>

#include <algorithm>

namespace
{
constexpr qsizetype kMaxHostNameLength = 253;
const QString kScheme = QStringLiteral("http://");

bool isIpv4(const QString& text)
{
    in_addr parsed{};
    return inet_pton(AF_INET, text.toLatin1().constData(), &parsed) == 1;
}

bool isIpv6(const QString& text)
{
    in6_addr parsed{};
    return inet_pton(AF_INET6, text.toLatin1().constData(), &parsed) == 1;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || isAsciiDigit(c);
}

// The characters of every form of address; checked first, so that the parsers below never see a
// text they might read only part of.
bool hasAddressCharactersOnly(const QString& text)
{
    for (const QChar c : text) {
        if (!isAsciiLetterOrDigit(c) && c != QLatin1Char('.') && c != QLatin1Char('-')
            && c != QLatin1Char(':') && c != QLatin1Char('[') && c != QLatin1Char(']'))
            return false;
    }
    return true;
}

// Letters, digits, dots and hyphens, labels starting and ending with a letter or digit. A name of
// digits and dots only must be an IPv4 address: resolvers read "10.1" as one, so anything else of
// that form is refused rather than left to their reading.
bool isHostName(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxHostNameLength)
        return false;
    bool digitsAndDotsOnly = true;
    QChar previous = QLatin1Char('.');
    for (const QChar c : text) {
        const bool separator = c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!separator && !isAsciiLetterOrDigit(c))
            return false;
        if (c == QLatin1Char('.') && !isAsciiLetterOrDigit(previous))
            return false;
        if (c == QLatin1Char('-') && previous == QLatin1Char('.'))
            return false;
        if (c != QLatin1Char('.') && !isAsciiDigit(c))
            digitsAndDotsOnly = false;
        previous = c;
    }
    return isAsciiLetterOrDigit(previous) && !digitsAndDotsOnly;
}
} // namespace

bool urlHostOfAddress(const QString& address, QString& urlHost)
{
    if (!hasAddressCharactersOnly(address))
        return false;
    if (address.size() > 2 && address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']'))) {
        if (!isIpv6(address.mid(1, address.size() - 2)))
            return false;
        urlHost = address;
        return true;
    }
    if (isIpv4(address) || isHostName(address)) {
        urlHost = address;
        return true;
    }
    if (isIpv6(address)) {
        urlHost = QLatin1Char('[') + address + QLatin1Char(']');
        return true;
    }
    return false;
}

QString deviceUrl(const QString& urlHost, uint16_t port)
{
    return kScheme + urlHost + QLatin1Char(':') + QString::number(port);
}

bool parseDeviceUrl(const QString& url, DeviceEndpoint& endpoint)
{
    if (!url.startsWith(kScheme))
        return false;
    const qsizetype colon = url.lastIndexOf(QLatin1Char(':'));
    if (colon <= kScheme.size())
        return false;
    const QString urlHost = url.mid(kScheme.size(), colon - kScheme.size());
    const QString portText = url.mid(colon + 1);
    if (portText.isEmpty() || portText.size() > 5
        || !std::all_of(portText.begin(), portText.end(), isAsciiDigit))
        return false;
    const uint port = portText.toUInt();
    QString checked;
    if (port == 0 || port > 0xFFFF || !urlHostOfAddress(urlHost, checked) || checked != urlHost)
        return false;
    const bool bracketed = urlHost.startsWith(QLatin1Char('['));
    endpoint.host = (bracketed ? urlHost.mid(1, urlHost.size() - 2) : urlHost).toStdString();
    endpoint.port = static_cast<uint16_t>(port);
    return true;
}
