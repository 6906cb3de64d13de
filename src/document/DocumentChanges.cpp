// What a save of the printer book would change on the device, and the save itself with what it
// leaves behind: the snapshot of the book it replaced and the audit log's record of what changed.
#include "document/AddressEditorDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/BookDifference.h"
#include "exchange/DeviceWriteJournal.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"

BookDifference CAddressEditorDoc::printerChanges() const
{
    CAdrData current;
    copyCurrent(current);
    return changesFromDevice(current);
}

BookDifference CAddressEditorDoc::changesFromDevice(const CAdrData& books) const
{
    CAdrData deviceImage;
    if (!m_exchange->copyDeviceImage(deviceImage))
        return {};
    return diffBooks(deviceImage, books, kindsOfSections(kSectionPrinter));
}

void CAddressEditorDoc::onShowChanges()
{
    if (!isCommandEnabled(kCmdShowChanges))
        return;
    m_ui.showChanges(printerChanges());
}

QString CAddressEditorDoc::auditDeviceName() const
{
    return m_connection.destType == ConnectionType::Usb ? QStringLiteral("usb") : m_connection.deviceUri;
}

ResultCode CAddressEditorDoc::updateDeviceBook(CAdrData& target)
{
    const BookDifference intended = changesFromDevice(target);
    // A save with nothing to change writes nothing: no snapshot pushes an older one out.
    const bool changes = !intended.isEmpty();
    const QString device = auditDeviceName();
    CAdrData before;
    QString snapshot;
    const ResultCode result = runOnDevice(IDS_BUSY_WRITING_DEVICE, [&] {
        if (changes) {
            // What the device holds now, not what it held when last read: that is what the
            // write replaces.
            const ResultCode read = m_exchange->ReadDeviceBook(before);
            if (read != ResultCode::Ok)
                return read;
            snapshot = m_writeJournal->keepBefore(device, before);
            if (snapshot.isEmpty())
                return ResultCode::SnapshotFailed;
        }
        return m_exchange->UpdatePrinterBook(&target);
    });
    const bool written = result == ResultCode::Ok || result == ResultCode::FaxDelayed;
    const BookDifference changed =
        written && changes ? diffBooks(before, target, kindsOfSections(kSectionPrinter)) : intended;
    // A log that cannot be written does not undo a save that reached the device.
    m_writeJournal->note(QStringLiteral("save"), device, snapshot, countsByKind(changed), result);
    return result;
}
