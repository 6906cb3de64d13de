// What a save of the printer book would change on the device, and the audit log's record of what
// a save did change.
#include "document/AddressEditorDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "exchange/AuditFields.h"

BookDifference CAddressEditorDoc::printerChanges() const
{
    CAdrData current;
    copyCurrent(current);
    return changesFromDevice(current);
}

BookDifference CAddressEditorDoc::changesFromDevice(const CAdrData& books) const
{
    CAdrData deviceImage;
    if (!m_exchange.copyDeviceImage(deviceImage))
        return {};
    return diffBooks(deviceImage, books, kindsOfSections(kSectionPrinter));
}

void CAddressEditorDoc::onShowChanges()
{
    if (!isCommandEnabled(kCmdShowChanges))
        return;
    m_ui.showChanges(printerChanges());
}

AuditEntry CAddressEditorDoc::programAuditEntry(const QString& command, const QString& deviceAddress)
{
    return newAuditEntry(QStringLiteral("program"), command, deviceAddress);
}

void CAddressEditorDoc::auditSave(const BookDifference& sent, ResultCode result) const
{
    const QString device =
        m_connection.destType == ConnectionType::Usb ? QStringLiteral("usb") : m_connection.deviceUri;
    AuditEntry entry = programAuditEntry(QStringLiteral("save"), device);
    entry.counts = countsByKind(sent);
    entry.result = auditResult(result);
    // A log that cannot be written does not undo a save that reached the device.
    m_auditLog.append(entry);
}
