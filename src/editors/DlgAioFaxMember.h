#pragma once

#include "editors/AioEntryDialog.h"
#include "model/AdrMemberAioFax.h"

// Edits one fax speed dial of the printer book and the groups it belongs to.
class CDlgAioFaxMember : public CAioEntryDialog
{
    Q_OBJECT

public:
    CDlgAioFaxMember(const CAdrData& books, CAdrMemberAioFax& entry, QWidget* parent = nullptr);

private:
    void writeKey(const QString& key) override;

    CAdrMemberAioFax& m_faxEntry;
};
