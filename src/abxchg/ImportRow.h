#pragma once

#include <QList>
#include <QString>

// One contact as an import file gives it, before it is judged and turned into a record.
struct ImportRow
{
    QString name;
    QString fax;
    QString phone; // a number not marked as fax: taken when the contact has no fax number
    QString email;
    QString company;
    QString note;
    QString commMode;     // only in our own PC Fax exports
    bool damaged = false; // the reader could not take the row apart (unterminated quote or card)
};

// Texts only: rows may be moved in memory as bytes when the list grows.
Q_DECLARE_TYPEINFO(ImportRow, Q_RELOCATABLE_TYPE);

using ImportRows = QList<ImportRow>;
