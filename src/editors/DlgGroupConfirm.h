#pragma once

#include <QDialog>

struct GroupConfirmation;
class CMemberList;

// "Confirm": the members a group is about to be saved with, sortable by their columns; OK saves
// the group, Cancel goes back to its editor.
class CDlgGroupConfirm : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgGroupConfirm(const GroupConfirmation& confirmation, QWidget* parent = nullptr);

    CMemberList* memberList() const { return m_members; }

private:
    CMemberList* m_members;
};
