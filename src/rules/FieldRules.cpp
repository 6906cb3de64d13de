/*
 * Checks the character and value rules of fields and cleans text of control characters.
 * IsInCharClass holds the ASCII-only classes, and IsValidChars builds on it with a set of extra
 * characters. The mail, phone and server checks pass their own extras to it. The mail check also
 * splits the address at its single '@' and applies the dot rules to each half. Port, share-name
 * and decimal checks stand alone.
 */
#include "rules/FieldRules.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace
{
// Besides letters and digits, what the local part of a mail address may hold.
const QString kMailLocalExtraChars = QStringLiteral("!#$%&'*+-/=?^_`{|}~.");
// A domain may hold letters, digits, hyphens and dots.
const QString kMailDomainExtraChars = QStringLiteral("-.");
// Characters a share name never holds: the file system or the share protocol gives them a meaning.
const QString kShareNameForbiddenChars = QStringLiteral("\"/:|<>;,*?\\[]+=");

constexpr quint32 kSmbPorts[] = {139, 445};
constexpr quint32 kFtpPort = 21;
constexpr quint32 kFirstFreePort = 5000;
constexpr quint32 kLastPort = 65535;

// The dot rules shared by both halves of a mail address.
bool hasMisplacedDot(const QString& part)
{
    return part.contains(QLatin1String("..")) || part.startsWith(u'.') || part.endsWith(u'.');
}

bool isValidMailDomain(const QString& domain)
{
    if (domain.isEmpty())
        return true;
    // An address without '@' reaches here with an empty domain, so a bare local part such as
    // "scan" passes.
    return !hasMisplacedDot(domain) && IsValidChars(domain, kMailDomainExtraChars, Alphanumeric);
}

bool isControlChar(QChar c)
{
    // The range starts at U+0001, so a U+0000 stays in the text.
    return (c.unicode() >= 0x01 && c.unicode() <= 0x1F) || c.unicode() == 0x7F;
}
} // namespace

bool IsInCharClass(QChar c, int charClass)
{
    // Only ASCII counts: an accented letter falls outside every class, and only the default
    // accepts it.
    const char16_t u = c.unicode();
    const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    const bool digit = u >= u'0' && u <= u'9';
    const bool printable = u >= u' ' && u <= u'~';
    switch (charClass) {
    case Printable:
        return printable;
    case PrintableOrLineFeed:
        return printable || u == u'\n';
    case Letters:
        return letter;
    case Digits:
        return digit;
    case Alphanumeric:
        return letter || digit;
    default:
        return true;
    }
}

bool IsValidChars(const QString& text, const QString& extra, int charClass)
{
    for (const QChar c : text) {
        if (!IsInCharClass(c, charClass) && !extra.contains(c))
            return false;
    }
    return true;
}

bool IsValidMailAddress(const QString& address)
{
    if (address.isEmpty())
        return false;
    QString local = address;
    QString domain;
    const qsizetype at = address.indexOf(u'@');
    if (at >= 0) {
        // Rejects "@x", "x@" and "a@b@c"; "a@b" splits into local "a" and domain "b".
        if (at == 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0)
            return false;
        local = address.left(at);
        domain = address.mid(at + 1);
    }
    if (hasMisplacedDot(local) || !IsValidChars(local, kMailLocalExtraChars, Alphanumeric))
        return false;
    return isValidMailDomain(domain);
}

bool IsValidPortNumber(quint32 port, int serverType)
{
    // Ports 5000 to 65535 suit either server type; below that, SMB allows only 139 and 445, and
    // any other type only 21.
    if (port >= kFirstFreePort && port <= kLastPort)
        return true;
    if (serverType == kSmbServerType)
        return std::find(std::begin(kSmbPorts), std::end(kSmbPorts), port) != std::end(kSmbPorts);
    return port == kFtpPort;
}

bool IsValidShareName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u' ') || name.endsWith(u' '))
        return false;
    // A name made only of dots, such as "." or "..", is refused.
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.'; }))
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return kShareNameForbiddenChars.contains(c); });
}

int RemoveControlChars(QString& text)
{
    const qsizetype before = text.size();
    text.removeIf(isControlChar);
    return int(before - text.size());
}

quint32 readDecimal(const QString& text)
{
    // Worked number: for "4294967296", the value is 429496729 after nine digits; (4294967295 - 6)
    // / 10 is 429496728, so the maximum is returned.
    constexpr quint32 kMax = std::numeric_limits<quint32>::max();
    quint32 value = 0;
    for (const QChar c : text) {
        // Stops at the first non-digit, so "80a1" reads as 80.
        if (c < u'0' || c > u'9')
            break;
        const quint32 digit = c.unicode() - u'0';
        // A long run of digits stays out of every range instead of wrapping into one.
        if (value > (kMax - digit) / 10)
            return kMax;
        value = value * 10 + digit;
    }
    return value;
}

QString phoneNumberExtraChars()
{
    return QStringLiteral("*#:=-");
}

QString serverNameExtraChars()
{
    return QStringLiteral("-.:");
}

bool IsValidPhoneNumber(const QString& number)
{
    return IsValidChars(number, phoneNumberExtraChars(), Digits);
}

bool IsValidServerAddress(const QString& address)
{
    return IsValidChars(address, serverNameExtraChars(), Alphanumeric);
}
