#pragma once

#include "editors/MembershipRequest.h"

#include <QDialog>

class CAdrData;
class CDlgListCtrl;
class IdNameListSorter;
class QPushButton;

// "Group Membership": the two lists behind every Group Membership button. From an entry's
// dialog the items are the groups the entry belongs to; from a group's dialog they are the
// group's members. The left list offers what can still be chosen, the right one holds what is
// chosen; items move between them with Add and Delete, by double click or by dragging. Groups are
// never filled beyond the capacity of their kind.
class CDlgAioPcEditMember : public QDialog
{
    Q_OBJECT

public:
    // books is only read, for the member counts of the groups offered in entry mode. On OK,
    // result holds the right list's items, top to bottom; on Cancel it is left as it was.
    CDlgAioPcEditMember(const MembershipRequest& request, QList<IdMember>& result, const CAdrData& books,
                        QWidget* parent = nullptr);

    void accept() override;

private:
    CDlgListCtrl* newList(const char* objectName);
    void appendItem(CDlgListCtrl* list, const IdMember& item) const;
    void addSelected();
    void deleteSelected();
    // Moves the selected rows and passes the focus on as a move by button does.
    void moveSelected(CDlgListCtrl& from, CDlgListCtrl& to, QPushButton* button);
    // True when the selected rows of the left list fit; otherwise says why and returns false.
    bool selectionFits() const;
    void updateButtons();

    const MembershipRequest m_request;
    QList<IdMember>& m_result;
    const CAdrData& m_books;
    int m_nameColumn;
    CDlgListCtrl* m_selectable;
    CDlgListCtrl* m_chosen;
    QPushButton* m_add;
    QPushButton* m_delete;
};
