#pragma once

#include "editors/MembershipRequest.h"
#include "model/AdrData.h"

#include <QDialog>

class CMemberList;
class QLineEdit;
class QPushButton;

// Edits one PC Fax group: its name and members. The group given is written on OK only, with the
// time of the change; its id stays.
class CDlgPcFaxGroup : public QDialog
{
    Q_OBJECT

public:
    CDlgPcFaxGroup(const CAdrData& books, CAdrGroupPcFax& group, QWidget* parent = nullptr);

    void accept() override;

private:
    void refreshCaption();
    void chooseMembers();
    void replaceMembers(const QList<quint16>& ids);
    // The members of the working group that are stored entries, as (id, name), in id order.
    QList<IdMember> storedMembers() const;

    const CAdrData& m_books;
    CAdrGroupPcFax& m_group;
    const CAdrGroupPcFax m_initial;
    // The group as edited so far; it reaches m_group on OK.
    CAdrGroupPcFax m_working;
    // Group Membership reloads the stored members on its first use only.
    bool m_membershipLoaded = false;
    QLineEdit* m_name;
    CMemberList* m_members;
    QPushButton* m_membership;
};
