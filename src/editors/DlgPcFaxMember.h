#pragma once

#include "model/AdrData.h"

#include <QDialog>

class CMemberList;
class CDlgCtrlEdit;
class QLineEdit;
class QPushButton;

// Edits one entry of the PC Fax address book and the PC Fax groups it belongs to. The entry given
// is written on OK only: name, phone number, company, note, communication mode 0 and the time of
// the change; its id stays. The groups come from GetGroupIds.
class CDlgPcFaxMember : public QDialog
{
    Q_OBJECT

public:
    CDlgPcFaxMember(const CAdrData& books, CAdrMemberPcFax& entry, QWidget* parent = nullptr);

    // The ids of the groups the entry is to belong to, in the order of the member-of list.
    QList<quint16> GetGroupIds() const;

    void accept() override;

private:
    void refreshCaption();
    void chooseGroups();
    bool fieldsPass();
    bool duplicateAccepted() const;

    const CAdrData& m_books;
    CAdrMemberPcFax& m_entry;
    // The duplicate question passes over the entry's own stored copy.
    const quint16 m_initialId;
    QLineEdit* m_name;
    QLineEdit* m_phone;
    QLineEdit* m_company;
    CDlgCtrlEdit* m_note;
    CMemberList* m_memberOf;
    QPushButton* m_membership;
};
