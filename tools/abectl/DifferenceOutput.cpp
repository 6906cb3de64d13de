/*
 * Renders a BookDifference for people or for machines. Both walk the kinds in kindsInOrder() and
 * pick each kind's records out of the one flat records list, so records keep their order within a
 * kind. The text form writes a heading with counts and a TextTable for each kind, each value
 * quoted and kept on one line. The JSON form groups records by change type under each kind's key.
 */
#include "DifferenceOutput.h"

#include "TextTable.h"
#include "exchange/BookDifference.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// The word serves both as the text column and as the JSON key. The empty return is reached only
// for a value outside the three enumerators.
QString typeWord(ChangeType type)
{
    switch (type) {
    case ChangeType::Added:
        return QStringLiteral("added");
    case ChangeType::Removed:
        return QStringLiteral("removed");
    case ChangeType::Changed:
        return QStringLiteral("changed");
    }
    return {};
}

// A value on one line: line breaks of a message body would break the table.
QString shownValue(const QString& value)
{
    // Backslashes are doubled before line breaks are replaced, so a real line break becomes \n
    // while a typed backslash followed by n becomes \\n and the two stay apart. In the other order
    // the backslash of each new \n would be doubled too.
    QString shown = value;
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Added shows the new value, Removed the old one, and Changed both, e.g. number "123" -> "456";
// the parts are joined with ", ".
QString fieldsText(const RecordChange& change)
{
    QStringList parts;
    for (const FieldChange& field : change.fields) {
        switch (change.type) {
        case ChangeType::Added:
            parts.append(field.field + QStringLiteral(" ") + shownValue(field.after));
            break;
        case ChangeType::Removed:
            parts.append(field.field + QStringLiteral(" ") + shownValue(field.before));
            break;
        case ChangeType::Changed:
            parts.append(field.field + QStringLiteral(" ") + shownValue(field.before) + QStringLiteral(" -> ")
                         + shownValue(field.after));
            break;
        }
    }
    return parts.join(QStringLiteral(", "));
}

// Unlike the text form, each field carries both before and after whatever the change type.
QJsonObject recordObject(const RecordChange& change)
{
    QJsonObject fields;
    for (const FieldChange& field : change.fields)
        fields.insert(field.field, QJsonObject{{QStringLiteral("before"), field.before},
                                               {QStringLiteral("after"), field.after}});
    return {{QStringLiteral("id"), change.id},
            {QStringLiteral("name"), change.name},
            {QStringLiteral("fields"), fields}};
}
} // namespace

QString differenceToText(const BookDifference& difference)
{
    if (difference.isEmpty())
        return QStringLiteral("No differences.\n");
    QString text;
    for (const BookKind kind : kindsInOrder()) {
        const KindCounts counts = difference.countsOf(kind);
        // A kind without a change gets no heading and no table.
        if (counts.added + counts.changed + counts.removed == 0)
            continue;
        text += QStringLiteral("%1: %2 added, %3 changed, %4 removed\n")
                    .arg(kindKey(kind))
                    .arg(counts.added)
                    .arg(counts.changed)
                    .arg(counts.removed);
        TextTable table;
        for (const RecordChange& change : difference.records) {
            // The single-space first column indents the rows under their heading; an id of 0 is
            // shown blank.
            if (change.kind == kind)
                table.addRow({QStringLiteral(" "), typeWord(change.type),
                              change.id == 0 ? QString() : QString::number(change.id), change.name,
                              fieldsText(change)});
        }
        text += table.toText();
    }
    return text;
}

QByteArray differenceToJson(const BookDifference& difference, const QString& snapshot)
{
    QJsonObject root;
    for (const BookKind kind : kindsInOrder()) {
        // All three arrays are preset, so every kind present has all three keys even when some
        // stay empty.
        QJsonObject byType{{QStringLiteral("added"), QJsonArray()},
                           {QStringLiteral("changed"), QJsonArray()},
                           {QStringLiteral("removed"), QJsonArray()}};
        bool any = false;
        for (const RecordChange& change : difference.records) {
            if (change.kind != kind)
                continue;
            // value() gives a copy, so the array is read, appended to and inserted back under the
            // same key.
            QJsonArray records = byType.value(typeWord(change.type)).toArray();
            records.append(recordObject(change));
            byType.insert(typeWord(change.type), records);
            any = true;
        }
        // Kinds without a change are left out of the object.
        if (any)
            root.insert(kindKey(kind), byType);
    }
    if (!snapshot.isEmpty())
        root.insert(QStringLiteral("snapshot"), snapshot);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
