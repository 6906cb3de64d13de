#include "abxchg/LatinAscii.h"

#include <QHash>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace
{
// Romanises any script first, so that Latin-ASCII sees only Latin letters and their accents;
// the German rules spell the umlauts out before Latin-ASCII would drop their dots.
constexpr char16_t kRules[] = u"Any-Latin; Latin-ASCII";
constexpr char16_t kGermanRules[] = u"Any-Latin; de-ASCII; Latin-ASCII";

std::unique_ptr<icu::Transliterator> makeTransliterator(const char16_t* rules)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance(icu::UnicodeString(rules), UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
}

// Building a transliterator compiles its rules, which costs far more than converting a name, and
// an instance must not be used by two threads at once: each thread builds its own, once. Null
// when the conversion data are missing: the text then stays as it is.
icu::Transliterator* threadTransliterator(UmlautSpelling spelling)
{
    if (spelling == UmlautSpelling::German) {
        thread_local const std::unique_ptr<icu::Transliterator> german = makeTransliterator(kGermanRules);
        return german.get();
    }
    thread_local const std::unique_ptr<icu::Transliterator> plain = makeTransliterator(kRules);
    return plain.get();
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QString transliterated(icu::Transliterator& transliterator, QStringView text)
{
    if (isAscii(text))
        return text.toString();
    icu::UnicodeString converted(text.utf16(), static_cast<int32_t>(text.size()));
    transliterator.transliterate(converted);
    return QString(reinterpret_cast<const QChar*>(converted.getBuffer()), converted.length());
}

// The reading of a Chinese character. The Han rules are thousands that each character is matched
// against, some fifty times the cost of other scripts, while names share their characters: each
// thread converts a character once. The cache is bounded by the Han characters Unicode has.
QString hanReading(icu::Transliterator& transliterator, QStringView character)
{
    thread_local QHash<char32_t, QString> known;
    const char32_t codePoint = character.toUcs4().constFirst();
    auto found = known.constFind(codePoint);
    if (found == known.cend())
        found = known.insert(codePoint, transliterated(transliterator, character).trimmed());
    return *found;
}
} // namespace

QString latinAscii(const QString& text, UmlautSpelling spelling)
{
    if (isAscii(text))
        return text;
    icu::Transliterator* transliterator = threadTransliterator(spelling);
    if (transliterator == nullptr)
        return text;
    // Each Chinese character becomes a word of its own, as the transliteration writes them; the
    // text between them is converted as a whole, so that its own rules see their context.
    QString converted;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (QChar::script(codePoint) == QChar::Script_Han) {
            converted += transliterated(*transliterator, QStringView(text).mid(runStart, i - runStart));
            converted += u' ' + hanReading(*transliterator, QStringView(text).mid(i, length)) + u' ';
            runStart = i + length;
        }
        i += length;
    }
    converted += transliterated(*transliterator, QStringView(text).mid(runStart));
    return converted;
}
