#pragma once

#include "editors/MembershipRequest.h"

#include <QIcon>
#include <QTreeWidget>

class IdNameListSorter;

// The member lists of the entry and group dialogs: "ID" and a name column, one row per group or
// entry, sorted as the user clicks the headers.
class CIdNameList : public QTreeWidget
{
    Q_OBJECT

public:
    CIdNameList(const QString& nameTitle, const QIcon& rowIcon, QWidget* parent = nullptr);

    // Replaces the rows by items and sorts them as the list is sorted.
    void setItems(const QList<IdMember>& items);
    // The rows, top to bottom.
    QList<IdMember> items() const;
    QList<quint16> ids() const;

private:
    QIcon m_rowIcon;
    IdNameListSorter* m_sorter;
};
