#pragma once

#include "editors/AioGroupDialog.h"
#include "model/AdrGroupAioEmail.h"

// Edits one e-mail group of the printer book and its members.
class CDlgAioEmailEditGroup : public CAioGroupDialog
{
    Q_OBJECT

public:
    CDlgAioEmailEditGroup(const CAdrData& books, CAdrGroupAioEmail& group, QWidget* parent = nullptr);
};
