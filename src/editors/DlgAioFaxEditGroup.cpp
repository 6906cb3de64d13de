/*
 * Binds the group dialog to the fax kind's captions, limits and stored records.
 */
#include "editors/DlgAioFaxEditGroup.h"

CDlgAioFaxEditGroup::CDlgAioFaxEditGroup(const CAdrData& books, CAdrGroupAioFax& group, QWidget* parent)
    : CAioGroupDialog(kFaxEditorKind, books, group, parent)
{}
