#pragma once

#include "editors/MembershipRequest.h"

#include <QTreeWidget>

// The member-of and member lists of the editors: one row per (id, name) pair, the id as "%03d" in
// an "ID" column when ids are shown, else names only. Every row carries its id. A click on a
// column header sorts by that column: ascending the first time, reversed on the next clicks; ids
// compare as numbers, names as the user's language orders them. The sorted column's header shows
// an arrow for the direction.
class CMemberList : public QTreeWidget
{
    Q_OBJECT

public:
    CMemberList(bool showIds, const QString& nameTitle, const QIcon& rowIcon, QWidget* parent = nullptr);

    // Replaces the rows with items, in their order, and sorts them as the list is sorted.
    void setItems(const QList<IdMember>& items);
    // The rows, top to bottom.
    QList<IdMember> items() const;
    QList<quint16> ids() const;

    void sortByColumn(int column, Qt::SortOrder order);
    int sortedColumn() const { return m_sortColumn; }
    Qt::SortOrder sortedOrder() const { return m_sortOrder; }

private:
    void onHeaderClicked(int column);
    int nameColumn() const { return m_showIds ? 1 : 0; }

    bool m_showIds;
    QIcon m_rowIcon;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
