/*
 * Converts a Book to and from JSON with one member per kind. Writing turns each record from
 * recordsOf into an object, typing number and member-list fields. Reading checks every key of a
 * record against its kind's input fields and validates the id. It converts values back to
 * BookRecord text with textOf, then stores the record through putRecord and marks the kind as
 * given.
 */
#include "BookJson.h"

#include "Book.h"
#include "BookRecords.h"
#include "exchange/BookDifference.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
const QString kId = QStringLiteral("id");

// Number fields become integers, with text that is not a number giving 0. Member lists become
// arrays: "1,2,3" gives [1,2,3]. Other fields stay strings.
QJsonValue jsonValueOf(const QString& field, const QString& value)
{
    if (isNumberField(field))
        return value.toInt();
    if (isMemberListField(field)) {
        QJsonArray members;
        for (const QString& id : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            members.append(id.toInt());
        return members;
    }
    return value;
}

QJsonObject objectOf(const BookRecord& record)
{
    QJsonObject object;
    // The subject and body carry no id.
    if (record.kind != BookKind::SubComm)
        object.insert(kId, record.id);
    for (const auto& [field, value] : record.fields)
        object.insert(field, jsonValueOf(field, value));
    return object;
}

// True only for a JSON number without a fraction: 3 passes, while 3.5 and the string "3" fail.
bool isWholeNumber(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger());
}

// The text form of a field's value, as BookRecord holds it; false for a value of the wrong type.
bool textOf(const QString& field, const QJsonValue& value, QString& text)
{
    if (isNumberField(field)) {
        if (!isWholeNumber(value))
            return false;
        text = QString::number(value.toInteger());
        return true;
    }
    if (isMemberListField(field)) {
        if (!value.isArray())
            return false;
        QStringList ids;
        for (const QJsonValue member : value.toArray()) {
            if (!isWholeNumber(member))
                return false;
            ids.append(QString::number(member.toInteger()));
        }
        text = ids.join(QLatin1Char(','));
        return true;
    }
    if (!value.isString())
        return false;
    text = value.toString();
    return true;
}

bool recordOf(BookKind kind, const QJsonObject& object, BookRecord& record, QString* error)
{
    const QString where = kindKey(kind);
    // Resets the record, so fields from an earlier call never carry over.
    record = BookRecord{kind, 0, {}};
    const QStringList fields = inputFieldNamesOf(kind);
    // Any unknown key fails before a value is read. id is accepted for every kind and ignored for
    // the subject and body.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != kId && !fields.contains(it.key())) {
            *error = QStringLiteral("%1: unknown field '%2' (the fields are %3)")
                         .arg(where, it.key(), fields.join(QStringLiteral(", ")));
            return false;
        }
    }
    if (kind != BookKind::SubComm) {
        const QJsonValue id = object.value(kId);
        // A missing id reads as undefined and fails isWholeNumber; a present one must be from 1 to
        // 65535.
        if (!isWholeNumber(id) || id.toInteger() < 1 || id.toInteger() > 0xFFFF) {
            *error = QStringLiteral("%1: a record without a valid id").arg(where);
            return false;
        }
        record.id = static_cast<quint16>(id.toInteger());
    }
    // A field absent from the object is left out of record.fields, and putRecord then reads it as
    // empty.
    for (const QString& field : fields) {
        if (!object.contains(field))
            continue;
        QString text;
        if (!textOf(field, object.value(field), text)) {
            *error = QStringLiteral("%1 %2: '%3' has a value of the wrong type")
                         .arg(where)
                         .arg(record.id)
                         .arg(field);
            return false;
        }
        record.fields.append({field, text});
    }
    return true;
}

bool putKind(BookKind kind, const QJsonValue& value, Book& book, QString* error)
{
    BookRecord record;
    // The subject and body are a single object, not an array of records.
    if (kind == BookKind::SubComm) {
        if (!value.isObject()) {
            *error = QStringLiteral("%1 is not an object").arg(kindKey(kind));
            return false;
        }
        return recordOf(kind, value.toObject(), record, error) && putRecord(*book.data, record, error);
    }
    if (!value.isArray()) {
        *error = QStringLiteral("%1 is not an array of records").arg(kindKey(kind));
        return false;
    }
    // Stops at the first bad record, and records already put into book.data stay there.
    for (const QJsonValue item : value.toArray()) {
        if (!item.isObject()) {
            *error = QStringLiteral("%1 holds something that is not a record").arg(kindKey(kind));
            return false;
        }
        const QJsonObject object = item.toObject();
        if (!recordOf(kind, object, record, error) || !putRecord(*book.data, record, error))
            return false;
        // Unlike the CSV reader, password presence is checked per record.
        if (kind == BookKind::Server && !object.contains(QStringLiteral("password")))
            book.serversWithoutPassword.append(record.id);
    }
    return true;
}
} // namespace

QByteArray bookToJson(const Book& book)
{
    QJsonObject root;
    for (const BookKind kind : kindsInOrder()) {
        if (!(book.kinds & kindBit(kind)))
            continue;
        QJsonArray records;
        for (const BookRecord& record : recordsOf(*book.data, kindBit(kind)))
            records.append(objectOf(record));
        // recordsOf always gives exactly one subject-and-body record when its bit is set, so
        // first() has an element.
        if (kind == BookKind::SubComm)
            root.insert(kindKey(kind), records.first());
        else
            root.insert(kindKey(kind), records);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool bookFromJson(const QByteArray& json, Book& book, QString* error)
{
    // Zero-initialised, so valid JSON that is not an object still reports NoError and gets the
    // second message.
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError
                     ? QStringLiteral("not JSON (%1 at byte %2)")
                           .arg(parseError.errorString())
                           .arg(parseError.offset)
                     : QStringLiteral("not a book: the JSON is not an object");
        return false;
    }
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        // The starting kind is only a placeholder that kindOfKey overwrites on success.
        BookKind kind = BookKind::Fax;
        if (!kindOfKey(it.key(), kind)) {
            *error = QStringLiteral("unknown kind '%1'").arg(it.key());
            return false;
        }
        if (!putKind(kind, it.value(), book, error))
            return false;
        // Marked even for an empty array, so a kind given empty stays distinct from one left out.
        book.kinds |= kindBit(kind);
    }
    return true;
}
