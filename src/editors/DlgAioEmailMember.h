#pragma once

#include "editors/AioEntryDialog.h"
#include "model/AdrMemberAioEmail.h"

// Edits one e-mail address of the printer book and the groups it belongs to.
class CDlgAioEmailMember : public CAioEntryDialog
{
    Q_OBJECT

public:
    CDlgAioEmailMember(const CAdrData& books, CAdrMemberAioEmail& entry, QWidget* parent = nullptr);

private:
    void writeKey(const QString& key) override;

    CAdrMemberAioEmail& m_mailEntry;
};
