#pragma once

#include "app/TextCollation.h"

#include <QObject>

class QTreeWidget;

// Keeps a list of (id, name) rows of the editors sorted the way the user chose by clicking its
// headers: a click on another column sorts ascending, a click on the sorted column reverses the
// order. Ids compare as numbers (each row carries its id as the first column's Qt::UserRole data),
// names in the user's language ignoring character width; the header shows the sorted column's
// direction.
class IdNameListSorter : public QObject
{
    Q_OBJECT

public:
    // nameColumn is 1 when an ID column precedes the names, else 0. The list starts sorted by
    // its first column, ascending, once sort() is called.
    IdNameListSorter(QTreeWidget& list, int nameColumn);

    // Sorts the rows again by the current column and direction, keeping selection and focus.
    void sort();
    // As a click on the header of column.
    void sortByColumn(int column);

    int sortColumn() const { return m_column; }
    bool isAscending() const { return m_ascending; }

private:
    QTreeWidget& m_list;
    int m_nameColumn;
    int m_column = 0;
    bool m_ascending = true;
    TextCollation m_collation;
};
