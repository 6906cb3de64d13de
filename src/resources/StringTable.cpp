/*
 * Finds string resources in two tables by binary search. Translated texts pass through the
 * application's translator, while fixed texts come back as stored. formatResource replaces
 * printf-style placeholders with ready-made text.
 */
#include "resources/StringTable.h"

#include "resources/StringTexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
const StringEntry* findIn(StringTableRange table, StringId id)
{
    // lower_bound needs each table sorted by ascending id. An id that falls between two entries
    // lands on the larger one, and the equality check rejects it.
    const StringEntry* found = std::lower_bound(
        table.first, table.last, id, [](const StringEntry& entry, StringId key) { return entry.id < key; });
    return found != table.last && found->id == id ? found : nullptr;
}
} // namespace

QString loadString(StringId id)
{
    if (const StringEntry* entry = findIn(translatedStrings(), id))
        return QCoreApplication::translate("StringTable", entry->english);
    const StringEntry* fixed = findIn(fixedStrings(), id);
    return fixed ? QString::fromUtf8(fixed->english) : QString();
}

QString loadEnglishString(StringId id)
{
    const StringEntry* entry = findIn(translatedStrings(), id);
    if (!entry)
        entry = findIn(fixedStrings(), id);
    return entry ? QString::fromUtf8(entry->english) : QString();
}

QString formatResource(const QString& format, const QStringList& values)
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
        // A placeholder ends at its first letter, with l and h skipped as length modifiers. In
        // %03d the 0 and 3 are skipped and d ends it. In %ld the l is skipped and d ends it.
        while (j < format.size() && !format.at(j).isLetter())
            ++j;
        while (j < format.size() && (format.at(j) == QLatin1Char('l') || format.at(j) == QLatin1Char('h')))
            ++j;
        // A percent sign with no letter after it is copied, together with the rest of the format,
        // unchanged.
        if (j >= format.size()) {
            result.append(format.mid(i));
            break;
        }
        // A placeholder beyond the given values becomes empty but still takes its position.
        result.append(next < values.size() ? values.at(next) : QString());
        ++next;
        i = j;
    }
    return result;
}
