#pragma once

#include "editors/PrinterItemDialog.h"

class CAdrMember;

// The entry dialog of the printer's fax and e-mail books: id, name, the second key (fax number or
// mail address) and the groups the entry belongs to. The entry given is written on OK only.
class CAioEntryDialog : public CPrinterItemDialog
{
    Q_OBJECT

public:
    // The groups the entry is to belong to, in the order of the list.
    QList<quint16> GetGroupIds() const;

    void accept() override;

protected:
    CAioEntryDialog(const PrinterEditorKind& kind, const CAdrData& books, CAdrMember& entry,
                    const QString& key, QWidget* parent);

private:
    virtual void writeKey(const QString& key) = 0;
    void editMembership();

    CAdrMember& m_entry;
    QList<StoredEntry> m_entries;
    QList<StoredGroup> m_groups;
};
