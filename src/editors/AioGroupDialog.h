#pragma once

#include "editors/PrinterItemDialog.h"

class CAdrGroup;

// The group dialog of the printer's fax and e-mail books: id, name and members. The group given
// is written on OK only.
class CAioGroupDialog : public CPrinterItemDialog
{
    Q_OBJECT

public:
    void accept() override;

protected:
    CAioGroupDialog(const PrinterEditorKind& kind, const CAdrData& books, CAdrGroup& group, QWidget* parent);

private:
    void editMembership();
    // The members that are stored entries, with their stored names.
    QList<IdMember> storedMembers() const;
    bool isChanged() const;
    // Shows the members the group is saved with, or asks whether to save it without any.
    bool confirmMembers();

    CAdrGroup& m_group;
    QString m_initialName;
    QList<quint16> m_initialMembers;
    QList<quint16> m_members;
    bool m_membershipLoaded = false;
    QList<StoredEntry> m_entries;
    QList<StoredGroup> m_groups;
};
