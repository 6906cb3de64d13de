// Distribution of the printer address book to several devices.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "exchange/AuditFields.h"
#include "exchange/PrinterBookSend.h"
#include "resources/StringTable.h"

namespace
{
using KindCountMap = QMap<QString, KindCounts>;

// A distribution replaces the device's whole book: everything it sends counts as added.
KindCountMap countsSent(const CAdrData* books)
{
    return books ? countsByKind(diffBooks(CAdrData(), *books, kindsOfSections(kSectionPrinter)))
                 : KindCountMap();
}

QString destinationAddress(const AbifDestination& destination)
{
    const auto* text = reinterpret_cast<const char16_t*>(reinterpret_cast<const char*>(&destination)
                                                         + destination.addressOffset);
    return QString::fromStdU16String(text);
}
} // namespace

void CAddressEditorDoc::auditDistribution(const AuditLog& log, const KindCountMap& sent,
                                          const QString& address, quint32 libraryResult)
{
    AuditEntry entry = programAuditEntry(QStringLiteral("distribute"), address);
    entry.counts = sent;
    entry.result = auditResult(
        libraryResult == ABIF_OK ? ResultCode::Ok
                                 : CAdrInputOutput::MapLibraryResult(ResultCode::WriteFailed, libraryResult));
    log.append(entry);
}

void CAddressEditorDoc::onDistribute()
{
    if (!isCommandEnabled(kCmdDistribute))
        return;
    // The devices get the book as the PC holds it; the connected device is offered the same
    // first, so that it does not stay behind the others.
    if (m_printerModified
        && ShowMessageBox(loadString(IDS_CONFIRM_OVERWRITE_DEVICE), MessageButtons::YesNo,
                          MessageIcon::Question)
               == MessageAnswer::Yes)
        onSaveAll();
    const CAdrData* books = m_history.GetCurrent();
    // The dialog sends from its own threads: the log and counts go with the book, by value.
    auto audit = [log = m_auditLog, sent = countsSent(books)](const QString& address, quint32 result) {
        auditDistribution(log, sent, address, result);
    };
    m_ui.runDistributionDialog(std::make_shared<const PrinterBookSend>(books, std::move(audit)));
}

ResultCode CAddressEditorDoc::distributePrinterBook(AbifDestination* destinations, int count)
{
    if (m_deviceWorkRunning)
        return ResultCode::Cancelled;
    // Without a book read from a device there is only an empty stand-in, which would wipe them.
    if (!m_printerLoaded)
        return ResultCode::InvalidCall;
    CAdrData books;
    copyCurrent(books);
    const ResultCode result = runOnDevice(
        IDS_BUSY_DISTRIBUTING, [&] { return m_exchange.WritePrinterBook(&books, destinations, count); });
    if (result == ResultCode::InvalidCall || result == ResultCode::ConversionFailed)
        return result;
    const KindCountMap sent = countsSent(&books);
    for (int i = 0; i < count; ++i)
        auditDistribution(m_auditLog, sent, destinationAddress(destinations[i]), destinations[i].result);
    return result;
}
