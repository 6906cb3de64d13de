/*
 * Asks whether a group should be saved with its members, through a replaceable dialog function
 * kept in a function-local static. setGroupConfirmationDialog swaps that function in and returns
 * the previous one, so a caller can restore it.
 */
#include "editors/GroupConfirmation.h"

#include "app/MessageBox.h"
#include "editors/DlgGroupConfirm.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <utility>

namespace
{
bool runConfirmDialog(const GroupConfirmation& confirmation, QWidget* parent)
{
    CDlgGroupConfirm dialog(confirmation, parent);
    return dialog.exec() == QDialog::Accepted;
}

GroupConfirmationDialog& installedDialog()
{
    // By default, runs CDlgGroupConfirm modally; acceptance counts as confirmation.
    static GroupConfirmationDialog dialog = &runConfirmDialog;
    return dialog;
}
} // namespace

GroupConfirmationDialog setGroupConfirmationDialog(GroupConfirmationDialog dialog)
{
    return std::exchange(installedDialog(), std::move(dialog));
}

bool confirmGroupMembers(const GroupConfirmation& confirmation, QWidget* parent)
{
    // With no members, the installed dialog is never called. An OK/Cancel box asks instead, and OK
    // means save.
    if (confirmation.members.isEmpty()) {
        const QString question = loadString(IDS_NO_MEMBERS_SELECTED) + QLatin1Char('\n')
                                 + loadString(IDS_REGISTER_WITHOUT_MEMBERS);
        return ShowMessageBox(question, MessageButtons::OkCancel, MessageIcon::Information)
               == MessageAnswer::Ok;
    }
    return installedDialog()(confirmation, parent);
}
