/*
 * Reads an address book into a Book from a JSON or CSV text file, a PC Fax file, a backup, or the
 * connected device. The file's extension alone picks the reader. Text files go through
 * readWholeFile and a parser, and the others go through the CAdrInputOutput exchange. Each
 * successful path sets book.kinds to the kinds that source holds, and each failure leaves a
 * message naming the file in *error.
 */
#include "BookSources.h"

#include "Book.h"
#include "BookCsv.h"
#include "BookJson.h"
#include "CommandLineExchangeUi.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/ServerEntryRules.h"

#include <QFile>
#include <QFileInfo>

namespace
{
// A book file is a few hundred records; anything far larger is not one.
constexpr qint64 kLargestBookFile = 16 * 1024 * 1024;

// Returns false, with the reason in *error, when the file cannot be opened or is larger than 16
// MiB. The size is checked before readAll, so an oversized file is never read into memory.
bool readWholeFile(const QString& path, QByteArray& content, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kLargestBookFile) {
        *error = QStringLiteral("%1 is too large to be an address book").arg(path);
        return false;
    }
    content = file.readAll();
    return true;
}

using TextBookParser = bool (*)(const QByteArray&, Book&, QString*);

bool loadTextBook(const QString& path, TextBookParser parse, Book& book, QString* error)
{
    QByteArray content;
    if (!readWholeFile(path, content, error))
        return false;
    // The parser's own reason is kept and prefixed with the path, so the message tells both which
    // file failed and what in it was wrong.
    if (parse(content, book, error))
        return true;
    *error = QStringLiteral("%1 is not a book abectl can read: %2").arg(path, *error);
    return false;
}
} // namespace

BookFileType bookFileTypeOf(const QString& path)
{
    // Only the last suffix counts, compared without regard to case: "book.JSON" is Json,
    // "book.json.txt" is Unknown, and a name without a dot has an empty suffix and is Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return BookFileType::Json;
    if (suffix == QLatin1String("csv"))
        return BookFileType::Csv;
    if (suffix == QLatin1String("abd"))
        return BookFileType::PcFax;
    if (suffix == QLatin1String("abk"))
        return BookFileType::Backup;
    return BookFileType::Unknown;
}

bool loadBookFile(const QString& path, CAdrInputOutput& exchange, CommandLineExchangeUi& ui, Book& book,
                  QString* error)
{
    switch (bookFileTypeOf(path)) {
    case BookFileType::Json:
        return loadTextBook(path, &bookFromJson, book, error);
    case BookFileType::Csv:
        return loadTextBook(path, &bookFromCsv, book, error);
    case BookFileType::PcFax:
        return loadPcFaxFile(path, exchange, book, error);
    case BookFileType::Backup: {
        // The ui's file dialogs answer with this path while the restore runs. It is cleared
        // afterwards so that a later dialog gets an empty answer, which the ui returns as false.
        ui.setFile(path);
        RefusedServerEntry refused;
        const ResultCode result = exchange.Restore(book.data.get(), refused);
        ui.setFile({});
        if (result == ResultCode::BackupRefused) {
            *error =
                QStringLiteral("the backup %1 holds server entry %2 (%3) with a text the device refuses: "
                               "correct it in the program and make the backup again")
                    .arg(path, QString::number(refused.id), refused.name);
            return false;
        }
        if (result != ResultCode::Ok) {
            *error = QStringLiteral("cannot read the backup %1: check that it exists and is not damaged")
                         .arg(path);
            return false;
        }
        book.kinds = kPrinterBookKinds;
        return true;
    }
    case BookFileType::Unknown:
        break;
    }
    *error = QStringLiteral("cannot tell what kind of book %1 is: name it .json, .csv, .abd (PC Fax) or .abk "
                            "(backup)")
                 .arg(path);
    return false;
}

bool loadPcFaxFile(const QString& path, CAdrInputOutput& exchange, Book& book, QString* error)
{
    if (exchange.ReadPcFaxFile(book.data.get(), path) != ResultCode::Ok) {
        *error =
            QStringLiteral("cannot read the PC Fax address book %1: check that it exists and is not damaged")
                .arg(path);
        return false;
    }
    book.kinds = kPcFaxBookKinds;
    return true;
}

ResultCode readDeviceBook(CAdrInputOutput& exchange, Book& book)
{
    ResultCode result = exchange.ReadPrinterBook(book.data.get());
    // When the exchange is driven by the command-line ui, a Cancelled after a second password
    // question becomes PasswordRefused. With any other ui, or none, the library's code stands.
    if (const auto* ui = dynamic_cast<const CommandLineExchangeUi*>(exchange.ui()))
        result = ui->outcomeOf(result);
    if (result == ResultCode::Ok)
        book.kinds = kPrinterBookKinds;
    return result;
}
