#include "resources/StringTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace
{
struct StringEntry
{
    StringId id;
    const char* english;
};

// Sorted by id. The texts are the lupdate sources of the translations (context "StringTable").
constexpr StringEntry kStrings[] = {
    {IDS_SERVER_TYPE_SMB, QT_TRANSLATE_NOOP("StringTable", "Computer (SMB)")},
    {IDS_SERVER_TYPE_FTP, QT_TRANSLATE_NOOP("StringTable", "Server (FTP)")},
    {IDS_DEFAULT_FILE_NAME, QT_TRANSLATE_NOOP("StringTable", "default")},
    {IDS_DEFAULT_EXT_ABK, QT_TRANSLATE_NOOP("StringTable", "abk")},
    {IDS_FILTER_BACKUP, QT_TRANSLATE_NOOP("StringTable", "Backup File for PM MF(*.abk)|*.abk|All Files (*.*)|*.*||")},
    {IDS_MEMBER_COUNT, QT_TRANSLATE_NOOP("StringTable", "(%d)")},
    {IDS_DEFAULT_EXT_ABD, QT_TRANSLATE_NOOP("StringTable", "abd")},
};

const StringEntry* findEntry(StringId id)
{
    const auto* end = std::end(kStrings);
    const auto* found = std::lower_bound(
        std::begin(kStrings), end, id, [](const StringEntry& entry, StringId key) { return entry.id < key; });
    return found != end && found->id == id ? found : nullptr;
}
} // namespace

QString LoadString(StringId id)
{
    const StringEntry* entry = findEntry(id);
    return entry ? QCoreApplication::translate("StringTable", entry->english) : QString();
}

QString LoadEnglishString(StringId id)
{
    const StringEntry* entry = findEntry(id);
    return entry ? QString::fromUtf8(entry->english) : QString();
}

QString FormatResource(const QString& format, const QStringList& values)
{
    QString result;
    result.reserve(format.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            result.append(c);
            continue;
        }
        if (format.at(i + 1) == QLatin1Char('%')) {
            result.append(c);
            ++i;
            continue;
        }
        // Skip flags, width and length modifiers up to the conversion letter.
        qsizetype j = i + 1;
        while (j < format.size() && !format.at(j).isLetter())
            ++j;
        while (j < format.size() && (format.at(j) == QLatin1Char('l') || format.at(j) == QLatin1Char('h')))
            ++j;
        if (j >= format.size()) {
            result.append(format.mid(i));
            break;
        }
        result.append(next < values.size() ? values.at(next) : QString());
        ++next;
        i = j;
    }
    return result;
}
