#include "editors/GroupConfirmation.h"

#include "app/MessageBox.h"
#include "resources/StringTable.h"

bool confirmGroupMembers(const QString& groupName, const QList<IdMember>& members)
{
    // The question and the count of the "Confirm" dialog, which is not built yet; that dialog
    // with its list of the members takes the place of this box.
    const QString question =
        formatResource(loadString(IDS_CONFIRM_MEMBERS), {groupName}) + u'\n'
        + formatResource(loadString(IDS_THERE_ARE_ENTRIES), {QString::number(members.size())});
    return ShowMessageBox(question, MessageButtons::OkCancel, MessageIcon::Information) == MessageAnswer::Ok;
}
