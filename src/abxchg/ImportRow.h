#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// An e-mail address as a file gives it, and the CSV column it came from (-1 in other formats).
struct ImportEmail
{
    QString address;
    int column = -1;
};

// One contact as an import file gives it, before it is judged and turned into a record.
struct ImportRow
{
    int line = 0; // the line of the file where the row begins, from 1
    QString name;
    // The parts of the name, when the file gives them apart: the import makes a name of them
    // when the row has none.
    QString givenName; // with any middle names after it
    QString familyName;
    // Every number the contact has, in the order they are tried for the fax books: its fax
    // numbers first, then the others (a contact often has no number marked as fax).
    QStringList faxNumbers;
    QStringList phoneNumbers;
    // Every e-mail address the contact has, in the order they are tried: the first one the
    // e-mail book can take is stored.
    QList<ImportEmail> emails;
    QString company;
    QString note;
    QString commMode;       // only in our own PC Fax exports
    bool damaged = false;   // the reader could not take the row apart (unterminated quote or card)
    bool oversized = false; // damaged: more columns or a longer field than any export writes
};

// What the readers do with a value: the first value of a field wins; numbers keep the file's order,
// in which the import tries them.
inline void keepFirstValue(QString& field, const QString& value)
{
    if (field.isEmpty())
        field = value;
}

inline void appendEmail(QList<ImportEmail>& emails, const QString& value, int column = -1)
{
    if (!value.isEmpty())
        emails.append({value, column});
}

inline void appendNumber(QStringList& numbers, const QString& value)
{
    if (!value.isEmpty())
        numbers.append(value);
}

// Where a reader hands its rows, one at a time as it finds them, so that no file's rows are all
// held at once. Answers false when it takes no more rows: the reader stops there.
using ImportRowSink = std::function<bool(const ImportRow&)>;
