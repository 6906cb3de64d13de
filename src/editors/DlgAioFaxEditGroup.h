#pragma once

#include "editors/AioGroupDialog.h"
#include "model/AdrGroupAioFax.h"

// Edits one fax group of the printer book and its members.
class CDlgAioFaxEditGroup : public CAioGroupDialog
{
    Q_OBJECT

public:
    CDlgAioFaxEditGroup(const CAdrData& books, CAdrGroupAioFax& group, QWidget* parent = nullptr);
};
