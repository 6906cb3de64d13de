#pragma once

#include "model/KindCodes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CAdrData;

// One record of a book as text fields, the form the JSON and CSV books share. The subject and
// body are one record of id 0.
struct BookRecord
{
    BookKind kind = BookKind::Fax;
    quint16 id = 0;
    QList<QPair<QString, QString>> fields; // in the order of fieldNamesOf(kind)
};

// The fields a book file gives for a kind, in order. The password of a server entry is not among
// them: nothing abectl prints holds one.
QStringList fieldNamesOf(BookKind kind);
// The fields a book file may give: those above, and "password" for a server entry.
QStringList inputFieldNamesOf(BookKind kind);
// Fields whose value is a number, and the one that is a list of member ids.
bool isNumberField(const QString& field);
bool isMemberListField(const QString& field);

// The kind of a kindKey() name; false for none.
bool kindOfKey(const QString& key, BookKind& kind);

// The records of the kinds (kKind bits), in the order of kindsInOrder(), each kind by id.
QList<BookRecord> recordsOf(const CAdrData& data, quint16 kinds);

// Stores the record in data. False, with the reason in *error, when the model would refuse it:
// an id out of range or held already, a number that is not one, an unknown server type.
bool putRecord(CAdrData& data, const BookRecord& record, QString* error);
