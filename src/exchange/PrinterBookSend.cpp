/*
 * Converts a printer book for the library once, then replaces the books of devices one at a time.
 * The constructor adds the printer kinds to its own set and reads them back into m_books. For each
 * device, replaceBook reads its book, counts it against m_books and keeps a snapshot through the
 * journal, and writes only after these succeed. sendTo journals each attempt, failed ones too.
 */
#include "exchange/PrinterBookSend.h"

#include "abxchg/AbifDestinationList.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/DeviceBookRead.h"
#include "exchange/LibraryText.h"
#include "exchange/RecordConversion.h"

namespace
{
const quint16 kPrinterKinds = kindsOfSections(kSectionPrinter);

ResultCode writeResultCode(quint32 result)
{
    // Any result but ABIF_OK goes to MapLibraryResult with WriteFailed.
    return CAdrInputOutput::MapLibraryResult(result == ABIF_OK ? ResultCode::Ok : ResultCode::WriteFailed,
                                             result);
}
} // namespace

PrinterBookSend::PrinterBookSend(const CAdrData* books, DeviceWriteJournal journal, quint16 namedPort)
    : m_books(std::make_unique<CAdrData>()), m_journal(std::move(journal)), m_namedPort(namedPort)
{
    // The book counted against each device's is the one the library sends, read back: records of
    // its own that no other thread's state shares.
    m_ready = books && AddPrinterKinds(m_set.get(), *books) == ResultCode::Ok
              && FillPrinterKinds(*m_books, m_set.get()) == ResultCode::Ok;
}

PrinterBookSend::~PrinterBookSend() = default;

DeviceWriteOutcome PrinterBookSend::sendTo(const QString& address, int password) const
{
    // A failed conversion returns the default outcome, ABIF_E_FAILED and WriteFailed, without
    // journaling.
    if (!m_ready)
        return {};
    // With namedPort 9100 the journal names the device as its address plus ":9100"; reads and
    // writes use the bare address.
    const QString device =
        m_namedPort == 0 ? address : address + QLatin1Char(':') + QString::number(m_namedPort);
    const DeviceWriteOutcome outcome = replaceBook(address, password, device);
    m_journal.note(QStringLiteral("distribute"), device, outcome.snapshot, outcome.counts, outcome.code);
    return outcome;
}

DeviceWriteOutcome PrinterBookSend::replaceBook(const QString& address, int password,
                                                const QString& device) const
{
    DeviceWriteOutcome outcome;
    CAdrData before;
    const quint32 read = readBookAt(address, password, before);
    if (read != ABIF_OK) {
        outcome.result = read;
        outcome.code = CAdrInputOutput::MapLibraryResult(ResultCode::ReadFailed, read);
        return outcome;
    }
    // Counted before writing, so a failed write still reports what was to change.
    outcome.counts = countsByKind(diffBooks(before, *m_books, kPrinterKinds));
    outcome.snapshot = m_journal.keepBefore(device, before);
    if (outcome.snapshot.isEmpty()) {
        outcome.result = ABIF_E_WRITE;
        outcome.code = ResultCode::SnapshotFailed;
        return outcome;
    }

    AbifDestinationList destination;
    // Values outside the panel range, such as -1, reach the library as ABIF_NO_PASSWORD.
    const uint16_t libraryPassword =
        isPanelPassword(password) ? static_cast<uint16_t>(password) : uint16_t(ABIF_NO_PASSWORD);
    if (!destination.add(0, address.toStdU16String(), libraryPassword)) {
        outcome.result = ABIF_E_INVALID_ARGUMENT;
        outcome.code = ResultCode::InvalidCall;
        return outcome;
    }
    // Each destination is reached at its own address: no connected device is needed.
    AbifDevice_WriteData(nullptr, m_set.get(), 0, destination.records(), 1);
    // The write's result is taken from the destination record, not from the call's return.
    outcome.result = destination.at(0).result;
    outcome.code = writeResultCode(outcome.result);
    // Fax entries held by delayed faxes stayed as they were: the device's book tells what changed.
    CAdrData after;
    // A failed re-read keeps the counts planned before the write.
    if (outcome.result == ABIF_E_FAX_DELAYED && readBookAt(address, password, after) == ABIF_OK)
        outcome.counts = countsByKind(diffBooks(before, after, kPrinterKinds));
    return outcome;
}
