// Delete: the selected rows' records leave the books, entries leave their groups, as one undo
// step.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/DocumentViews.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

void CAddressEditorDoc::onDelete()
{
    if (!m_views || m_deviceWorkRunning)
        return;
    const QList<ListItemKey> keys = m_views->SelectedKeys();
    if (keys.isEmpty()
        || ShowMessageBox(loadString(IDS_CONFIRM_DELETE), MessageButtons::OkCancel, MessageIcon::Question)
               != MessageAnswer::Ok)
        return;
    bool printerBook = false;
    bool pcFaxBook = false;
    CAdrData before;
    {
        CAdrHistory::Transaction change(*m_history);
        if (!change.isOpen())
            return;
        for (const ListItemKey key : keys) {
            const BookKind kind = listItemKind(key);
            // A shared server whose question was cancelled stays; the other rows still go.
            if (!m_history->Delete(kind, listItemId(key)))
                continue;
            // Only the book that lost records is marked: deleting PC Fax entries leaves the
            // printer's mark as it was.
            if (kind == BookKind::PcFax || kind == BookKind::PcFaxGroup)
                pcFaxBook = true;
            else
                printerBook = true;
        }
        if (!change.Commit(&before))
            return;
    }
    noteRecordedChange(before, printerBook, pcFaxBook);
}
