#pragma once

#include "editors/MembershipRequest.h"

#include <QTreeWidget>

class IdNameListSorter;

// The member-of and member lists of the editors: one row per (id, name) pair, the id as "%03d" in
// an "ID" column when ids are shown, else names only. Every row carries its id. A click on a
// column header sorts by that column (IdNameListSorter).
class CMemberList : public QTreeWidget
{
    Q_OBJECT

public:
    CMemberList(bool showIds, const QString& nameTitle, const QIcon& rowIcon, QWidget* parent = nullptr);

    // Replaces the rows with items and sorts them as the list is sorted.
    void setItems(const QList<IdMember>& items);
    // The rows, top to bottom.
    QList<IdMember> items() const;
    QList<quint16> ids() const;

private:
    int nameColumn() const { return m_showIds ? 1 : 0; }

    bool m_showIds;
    QIcon m_rowIcon;
    IdNameListSorter* m_sorter;
};
