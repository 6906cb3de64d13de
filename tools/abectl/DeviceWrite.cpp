/*
 * Writes a book to a device in a fixed order: read the device, merge, compare, keep a snapshot,
 * send, then note the write. writeBookToDevice reads the device's current book and builds a target
 * that holds the device's records with the book's printer kinds laid over them, then compares the
 * two. A dry run or an empty difference is printed and ends there. Otherwise the current book is
 * kept as a snapshot through the audit journal before UpdatePrinterBook sends the target, and the
 * outcome is noted with counts per kind. printDifference prints as JSON or text, adding the
 * snapshot id when one was kept.
 */
#include "DeviceWrite.h"

#include "AuditRecord.h"
#include "Book.h"
#include "BookSources.h"
#include "Console.h"
#include "DeviceFailure.h"
#include "DeviceOption.h"
#include "DifferenceOutput.h"
#include "ExitCode.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/BookDifference.h"

namespace
{
// In JSON the snapshot goes inside the one object through differenceToJson; in text it is a line
// of its own after the table, printed only when an id was kept.
void printDifference(const BookDifference& difference, const DeviceWriteRequest& request,
                     const QString& snapshot = {})
{
    if (request.json) {
        writeOut(differenceToJson(difference, snapshot));
        return;
    }
    writeOut(differenceToText(difference).toUtf8());
    if (!snapshot.isEmpty())
        writeOutLine(QStringLiteral("snapshot %1: the device's book before this write (abectl restore "
                                    "--snapshot %1 puts it back)")
                         .arg(snapshot));
}
} // namespace

int writeBookToDevice(CAdrInputOutput& exchange, const DeviceChoice& device, Book& book,
                      const DeviceWriteRequest& request)
{
    // Kinds outside kPrinterBookKinds are dropped here, so a book that gives none of them is
    // refused before the device is read at all.
    const quint16 kinds = book.kinds & kPrinterBookKinds;
    if (kinds == 0) {
        printError(
            QStringLiteral("the book holds nothing of a printer address book: give one with fax, e-mail "
                           "or server records"));
        return kExitFailure;
    }
    Book current;
    const ResultCode read = readDeviceBook(exchange, current);
    if (read != ResultCode::Ok) {
        printError(deviceFailureText(device.label(), read));
        return kExitFailure;
    }
    // Runs before the book's kinds are copied into the target, so whatever it fills in from the
    // device's book is part of what is compared and sent.
    book.keepPasswordsOf(*current.data);
    // The kinds the book leaves out stay as the device holds them.
    CAdrData target;
    // Copy everything, clear the book's kinds, then copy those kinds from the book. For a book
    // giving fax only, the target keeps the device's mail and server records, and its fax records
    // are exactly the book's; a fax record missing from the book is removed.
    target.CopyFrom(current.data.get(), kKindAll);
    target.Clear(kinds);
    target.CopyFrom(book.data.get(), kinds);
    // The comparison spans every printer kind, so the kinds the book leaves out show no change.
    const BookDifference difference = diffBooks(*current.data, target, kPrinterBookKinds);
    // Nothing is sent and no snapshot is kept in either case; the exit code is 0.
    if (request.dryRun || difference.isEmpty()) {
        printDifference(difference, request);
        return kExitDone;
    }

    // The book just read is what the write replaces: kept first, so that it can be put back.
    const DeviceWriteJournal journal = abectlJournal();
    const QString snapshot = journal.keepBefore(device.label(), *current.data);
    // An empty id means the snapshot could not be kept. The planned difference is printed and the
    // failure is noted, but nothing is sent to the device.
    if (snapshot.isEmpty()) {
        printDifference(difference, request);
        noteDeviceWrite(journal, request.command, device.label(), snapshot, countsByKind(difference),
                        ResultCode::SnapshotFailed);
        printError(deviceFailureText(device.label(), ResultCode::SnapshotFailed));
        return kExitFailure;
    }
    const ResultCode written = exchange.UpdatePrinterBook(&target);
    // The device's answer is its book now: what it held back (delayed faxes) does not count.
    const bool reached = written == ResultCode::Ok || written == ResultCode::FaxDelayed;
    const BookDifference changed = reached ? diffBooks(*current.data, target, kPrinterBookKinds) : difference;
    printDifference(changed, request, snapshot);
    noteDeviceWrite(journal, request.command, device.label(), snapshot, countsByKind(changed), written);
    // FaxDelayed is reported as reached but still ends with a failure message and exit code 2;
    // BookChanged gives 4.
    if (written != ResultCode::Ok) {
        printError(deviceFailureText(device.label(), written));
        return written == ResultCode::BookChanged ? kExitBookChanged : kExitFailure;
    }
    return kExitDone;
}
