#pragma once

#include <QList>
#include <QString>

// What "Customize View" offers and returns. The columns that are always shown (Type and
// Register / Group) are not part of it: the user cannot move or hide them.
struct ColumnChoice
{
    struct Column
    {
        quint16 key;
        QString title;
    };
    // Every column the user may show or hide, in key order.
    QList<Column> columns;
    // The shown ones, in display order; after OK, the user's choice.
    QList<quint16> displayed;
    // What Reset shows.
    QList<quint16> defaults;
};
