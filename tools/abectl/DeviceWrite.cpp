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

int writeBookToDevice(CAdrInputOutput& exchange, const DeviceChoice& device, Book& book,
                      const DeviceWriteRequest& request)
{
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
    book.keepPasswordsOf(*current.data);
    // The kinds the book leaves out stay as the device holds them.
    CAdrData target;
    target.CopyFrom(current.data.get(), kKindAll);
    target.Clear(kinds);
    target.CopyFrom(book.data.get(), kinds);
    const BookDifference difference = diffBooks(*current.data, target, kPrinterBookKinds);
    writeOut(request.json ? differenceToJson(difference) : differenceToText(difference).toUtf8());
    if (request.dryRun || difference.isEmpty())
        return kExitDone;

    const ResultCode written = exchange.UpdatePrinterBook(&target);
    noteDeviceWrite(request.command, device.label(), countsByKind(difference), resultWord(written));
    if (written != ResultCode::Ok) {
        printError(deviceFailureText(device.label(), written));
        return written == ResultCode::BookChanged ? kExitBookChanged : kExitFailure;
    }
    return kExitDone;
}
