// A save the device refused because someone else changed its book since this window read it:
// the user sees what changed there and merges, reloads or goes on editing.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/ChangeKindTitle.h"
#include "document/DocumentUi.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/BookConflicts.h"
#include "model/AdrData.h"
#include "model/AdrMember.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QStringList>

namespace
{
QString conflictLine(const RecordChange& change)
{
    const QString kind = loadString(changeKindTitle(change.kind));
    if (change.id == 0)
        return kind;
    return formatResource(loadString(IDS_MERGE_CONFLICT_RECORD),
                          {kind, formatIdText(change.id), change.name});
}

// Who keeps the records both sides changed: the user's version (true) or the device's. False
// when the user cancels. Without such records, nothing is asked.
bool askConflictWinner(const QList<RecordChange>& conflicts, bool& mineWin)
{
    mineWin = true;
    if (conflicts.isEmpty())
        return true;
    QStringList lines;
    for (const RecordChange& change : conflicts)
        lines.append(conflictLine(change));
    const MessageAnswer answer =
        ShowMessageBox(formatResource(loadString(IDS_MERGE_CONFLICTS), {lines.join(QLatin1Char('\n'))}),
                       MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::Cancel)
        return false;
    mineWin = answer == MessageAnswer::Yes;
    return true;
}
} // namespace

ResultCode CAddressEditorDoc::resolveChangedDevice(CAdrData& target)
{
    CAdrData asRead;
    CAdrData deviceNow;
    if (!m_exchange->copyDeviceImage(asRead) || !m_exchange->copyChangedDeviceBook(deviceNow))
        return ResultCode::BookChanged;
    const quint16 kinds = kindsOfSections(kSectionPrinter);
    switch (m_ui.askChangedDevice(diffBooks(asRead, deviceNow, kinds))) {
    case ChangedDeviceChoice::Cancel:
        return ResultCode::Cancelled;
    case ChangedDeviceChoice::Reload:
        return m_exchange->ReloadChangedDeviceBook(&target);
    case ChangedDeviceChoice::Merge:
        break;
    }
    bool mineWin = true;
    if (!askConflictWinner(conflictingChanges(asRead, deviceNow, target, kinds), mineWin))
        return ResultCode::Cancelled;
    const ResultCode merged = m_exchange->MergeWithChangedDeviceBook(&target, mineWin);
    // The merge is saved like any edit: against the device's book as it now is, and refused
    // again should someone else have changed it once more meanwhile.
    return merged == ResultCode::Ok ? writePrinterBook(target) : merged;
}
