#include "abxchg/LatinAscii.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace
{
// Romanises any script first, so that Latin-ASCII sees only Latin letters and their accents.
constexpr char16_t kRules[] = u"Any-Latin; Latin-ASCII";

// Building a transliterator compiles its rules, which costs far more than converting a name, and
// an instance must not be used by two threads at once: each thread builds its own, once. Null
// when the conversion data are missing: the text then stays as it is.
icu::Transliterator* threadTransliterator()
{
    thread_local const std::unique_ptr<icu::Transliterator> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance(icu::UnicodeString(kRules), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return instance.get();
}
} // namespace

QString latinAscii(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    icu::Transliterator* transliterator = threadTransliterator();
    if (transliterator == nullptr)
        return text;
    icu::UnicodeString converted(text.utf16(), static_cast<int32_t>(text.size()));
    transliterator->transliterate(converted);
    return QString(reinterpret_cast<const QChar*>(converted.getBuffer()), converted.length());
}
