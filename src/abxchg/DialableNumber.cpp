#include "abxchg/DialableNumber.h"

#include <algorithm>

namespace
{
constexpr int kMaxPrefixDigits = 4;

bool isLayout(QChar c)
{
    return c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('[')
           || c == QLatin1Char(']') || c == QLatin1Char('.') || c == QLatin1Char('/');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isDialable(QChar c)
{
    return isDigit(c) || c == QLatin1Char('*') || c == QLatin1Char('#') || c == QLatin1Char(':')
           || c == QLatin1Char('=') || c == QLatin1Char('-');
}
} // namespace

QString dialableNumber(const QString& number, const QString& internationalPrefix)
{
    // Compatibility forms first: phones and Japanese exports write full-width digits, "＋" and
    // brackets, and no-break spaces, which the device knows only as their plain characters.
    const QString plain = number.normalized(QString::NormalizationForm_KC);
    QString kept;
    kept.reserve(plain.size());
    for (const QChar c : plain) {
        if (isLayout(c))
            continue;
        kept.append(c.category() == QChar::Punctuation_Dash ? QLatin1Char('-') : c);
    }
    if (kept.startsWith(QLatin1Char('+'))) {
        // A lone "+" names no number: the prefix by itself would dial nothing useful.
        if (kept.size() == 1)
            return QString();
        kept.replace(0, 1, internationalPrefix);
    }
    if (kept.isEmpty())
        return QString();
    for (const QChar c : kept) {
        if (!isDialable(c))
            return QString();
    }
    return kept;
}

QString firstDialableNumber(const QStringList& numbers, const QString& internationalPrefix, int maxChars)
{
    for (const QString& number : numbers) {
        const QString dialable = dialableNumber(number, internationalPrefix);
        if (!dialable.isEmpty() && dialable.size() <= maxChars)
            return dialable;
    }
    return QString();
}

bool isInternationalPrefix(const QString& prefix)
{
    if (prefix.isEmpty() || prefix.size() > kMaxPrefixDigits)
        return false;
    return std::all_of(prefix.cbegin(), prefix.cend(), isDigit);
}
