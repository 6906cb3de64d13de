#include "abxchg/TextDecoding.h"

#include <QStringDecoder>

#include <unicode/ucsdet.h>

#include <memory>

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

// What ICU's charset detector names, as our decoders name the encoding to read it with: the code
// pages Windows writes rather than the standards they extend. The detector's other answers (rare
// code pages, and those it tells apart only by the language of the text) are not trusted.
struct DetectedCharset
{
    const char* detected;
    const char* encoding;
};

constexpr DetectedCharset kDetectedCharsets[] = {
    {"UTF-16LE", "UTF-16LE"},
    {"UTF-16BE", "UTF-16BE"},
    {"Shift_JIS", "Shift_JIS"},
    {"GB18030", "GBK"},
    {"Big5", "Big5"},
    {"EUC-KR", "windows-949"},
    {"EUC-JP", "EUC-JP"},
    {"ISO-2022-JP", "ISO-2022-JP"},
    {"windows-1252", "windows-1252"},
    {"ISO-8859-1", "windows-1252"},
    {"windows-1250", "windows-1250"},
    {"windows-1251", "windows-1251"},
};

// The detector's confidence (0 to 100) from which its answer is taken over the language's code
// page: below it, short or ambiguous texts are guessed at.
constexpr int32_t kMinConfidence = 50;
// The detector learns all it can from the start of a file.
constexpr qsizetype kDetectionSampleBytes = 64 * 1024;

// The encoding ICU's detector finds for the bytes with enough confidence; empty otherwise.
QByteArray detectedEncoding(QByteArrayView bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status),
                                                                              &ucsdet_close);
    if (U_FAILURE(status))
        return {};
    const QByteArrayView sample = bytes.first(qMin(bytes.size(), kDetectionSampleBytes));
    ucsdet_setText(detector.get(), sample.data(), static_cast<int32_t>(sample.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    for (int32_t i = 0; U_SUCCESS(status) && i < count; ++i) {
        const int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        const char* name = ucsdet_getName(matches[i], &status);
        if (U_FAILURE(status) || confidence < kMinConfidence)
            return {};
        for (const DetectedCharset& charset : kDetectedCharsets) {
            if (qstrcmp(name, charset.detected) == 0)
                return charset.encoding;
        }
    }
    return {};
}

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
    // UTF-16 without a byte order mark is valid UTF-8 when it holds only ASCII, but no text file
    // holds a NUL.
    if (!utf8.hasError() && !bytes.contains('\0'))
        return "UTF-8";
    const QByteArray detected = detectedEncoding(bytes);
    if (!detected.isEmpty())
        return detected;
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
