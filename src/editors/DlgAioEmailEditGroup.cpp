/*
 * Binds the group dialog to the e-mail kind's captions, limits and stored records.
 */
#include "editors/DlgAioEmailEditGroup.h"

CDlgAioEmailEditGroup::CDlgAioEmailEditGroup(const CAdrData& books, CAdrGroupAioEmail& group, QWidget* parent)
    : CAioGroupDialog(kMailEditorKind, books, group, parent)
{}
