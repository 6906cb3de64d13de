#include "abxchg/TextDecoding.h"

#include <QStringDecoder>

namespace
{
struct ByteOrderMark
{
    const char* bytes;
    const char* encoding;
};

constexpr ByteOrderMark kByteOrderMarks[] = {
    {"\xEF\xBB\xBF", "UTF-8"},
    {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},
};

// Windows language id → the ANSI code page its Windows writes files in.
struct LanguageCodePage
{
    uint32_t languageId;
    const char* encoding;
};

constexpr LanguageCodePage kLanguageCodePages[] = {
    {2052, "GBK"},         // Simplified Chinese
    {1028, "Big5"},        // Traditional Chinese
    {1042, "windows-949"}, // Korean
    {1041, "Shift_JIS"},   // Japanese
};

constexpr const char* kWesternCodePage = "windows-1252";

bool isUtf8(QByteArrayView encoding)
{
    return encoding.compare(QByteArrayView("UTF-8"), Qt::CaseInsensitive) == 0;
}
} // namespace

QByteArray detectTextEncoding(QByteArrayView bytes, uint32_t languageId, bool& fromByteOrderMark)
{
    fromByteOrderMark = false;
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (bytes.startsWith(QByteArrayView(mark.bytes))) {
            fromByteOrderMark = true;
            return mark.encoding;
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decode() only converts when its result is taken
    if (!utf8.hasError())
        return "UTF-8";
    for (const LanguageCodePage& page : kLanguageCodePages) {
        if (page.languageId == languageId)
            return page.encoding;
    }
    return kWesternCodePage;
}

QString decodeText(QByteArrayView bytes, const QByteArray& encoding)
{
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (encoding.compare(mark.encoding, Qt::CaseInsensitive) == 0
            && bytes.startsWith(QByteArrayView(mark.bytes)))
            bytes = bytes.sliced(qstrlen(mark.bytes));
    }
    if (isUtf8(encoding))
        return QString::fromUtf8(bytes);
    QStringDecoder named(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!named.isValid())
        named = QStringDecoder(kWesternCodePage, QStringConverter::Flag::Stateless);
    // Qt 6 builds its named decoders on ICU; without it only the ISO Latin-1 half of the Western
    // code page can be read.
    if (!named.isValid())
        return QString::fromLatin1(bytes);
    return named.decode(bytes);
}

QString decodeCharset(QByteArrayView bytes, const QByteArray& charset, const QByteArray& fileEncoding)
{
    if (!charset.isEmpty() && QStringDecoder(charset.constData()).isValid())
        return decodeText(bytes, charset);
    return decodeText(bytes, fileEncoding);
}
