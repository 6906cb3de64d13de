#pragma once

#include "exchange/ConnectionType.h"
#include "exchange/ExchangeResult.h"
#include "exchange/ExchangeUi.h"
#include "exchange/LibraryText.h"

#include <QDateTime>
#include <QString>

#include <functional>

class CAdrData;
struct AbifDestination;
struct RefusedServerEntry;

// Every exchange of address data between the model and the outside: the printer address book
// on the device, the PC Fax address book file, import, export, backup and restore. Each
// operation runs synchronously, may ask the user through the program's UI, and answers with a
// result code (ExchangeResult); nothing is thrown.
//
// The object keeps the set last read from or written to the device (the base of the next
// update) and the one of the PC Fax file, so that saves send only what changed.
class CAdrInputOutput
{
public:
    // languageId: the user-interface language, handed to the library. ui answers the questions
    // of the dialogs and of the library's prompts; it must outlive this object.
    CAdrInputOutput(quint32 languageId, IExchangeUi* ui);
    virtual ~CAdrInputOutput();
    CAdrInputOutput(const CAdrInputOutput&) = delete;
    CAdrInputOutput& operator=(const CAdrInputOutput&) = delete;

    // The library's result mapped to a result code: defaultCode when the table has no entry.
    static ResultCode MapLibraryResult(ResultCode defaultCode, quint32 libraryResult);

    // The program's help, for the library's own dialogs.
    quint32 setHelpFile(const QString& path);

    // Makes the device the target of the printer operations (a USB or network connection).
    quint32 SetDevice(ConnectionType connectionType, const QString& address);

    // The printer address book. Read replaces data's printer kinds by the device's; Update
    // writes the differences to the last device image and refills data from the device's answer.
    // When the device's book was changed by someone else since that image, Update writes nothing
    // and answers ResultCode::BookChanged; the device's book as it is now is then kept for
    // copyChangedDeviceBook and one of the two calls below, which make it the new image.
    ResultCode ReadPrinterBook(CAdrData* data);
    // Reads the device's book into books' printer kinds, as ReadPrinterBook does, but leaves the
    // base of the next update as it is: what the device holds just before a write.
    ResultCode ReadDeviceBook(CAdrData& books);
    ResultCode UpdatePrinterBook(CAdrData* data);
    bool copyChangedDeviceBook(CAdrData& books) const;
    // data's printer kinds become the changed book with the differences from the old image to
    // data applied (three-way; where both changed one record, data's version wins when
    // mineWinConflicts, else the device's); the next Update sends what the merge changed.
    ResultCode MergeWithChangedDeviceBook(CAdrData* data, bool mineWinConflicts);
    // data's printer kinds become the changed book: the other edits since the old image are lost.
    ResultCode ReloadChangedDeviceBook(CAdrData* data);
    // Writes data's printer book to every destination (see abxchgif.h); each destination's
    // result is filled in.
    ResultCode WritePrinterBook(const CAdrData* data, AbifDestination* destinations, int count);
    // Whether the device has been read or written in this run.
    bool hasDeviceImage() const { return printerSet != 0; }
    // Replaces books' printer kinds by the book as last read from or written to the device: the
    // base the next update is worked out against. False when there is none.
    bool copyDeviceImage(CAdrData& books) const;

    // The PC Fax address book file.
    static QString DefaultPcFaxPath();
    bool EnsureDefaultPcFaxFile(QString& path);
    ResultCode ReadPcFaxFile(CAdrData* data, const QString& path);
    ResultCode OpenPcFaxFile(CAdrData* data, QString& path, bool fallBackToDefault);
    ResultCode WritePcFaxFile(const CAdrData* data, const QString& path);
    ResultCode UpdatePcFaxFile(const CAdrData* data, const QString& path);

    // Import fills entries of one book into data; importedKind tells which (untouched when the
    // import failed). The limits are the most entries of each book the import may add;
    // internationalPrefix (one to four digits) is dialled for a number's leading "+".
    ResultCode Import(CAdrData* data, bool connected, bool fromLargest, int limitPcFax, int limitFax,
                      int limitMail, const QString& internationalPrefix, ExchangeBook& importedKind);
    ResultCode Export(const CAdrData* data, bool connected);
    ResultCode Backup(const CAdrData* data);
    // Restore replaces data's printer kinds by the backup's; a backup with a server entry the
    // device would refuse is not restored at all (ResultCode::BackupRefused, the entry in refused).
    ResultCode Restore(CAdrData* data, RefusedServerEntry& refused);
    // Backup and Restore with the file given instead of chosen by the user.
    static ResultCode WriteBackupFile(const CAdrData* data, const QString& file);
    static ResultCode RestoreFrom(const QString& file, CAdrData* data, RefusedServerEntry& refused);

    IExchangeUi* ui() const { return m_ui; }
    // The clock imports stamp their entries with (seconds since 1970 UTC); the system's unless
    // set.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // The book the user chose in the library's import prompt.
    void noteImportBook(ExchangeBook book) { m_importBook = book; }
    // The rows the user saw skipped in the review, and what the import then did: the summary of
    // the last import that stored anything (with the skipped rows of its review).
    void noteSkippedRows(QList<SkippedImportRow> rows) { m_skippedRows = std::move(rows); }
    void noteImportSummary(const ImportSummary& summary);
    const ImportSummary& lastImportSummary() const { return m_importSummary; }

private:
    ResultCode readDeviceInto(CAdrData& data);
    // The changed book becomes the device image, and data's printer kinds become fill's.
    ResultCode adoptChangedDeviceBook(CAdrData& data, AbifDataHandle fill);
    // The device's whole book, asking for the panel password as long as the device wants one.
    ResultCode readDeviceSet(AbifDataHandle set);

    AbifDataHandle pcFaxSet = 0;
    AbifDataHandle printerSet = 0;
    AbifDataHandle changedDeviceSet = 0; // the device's book as a refused update found it
    LibraryText device{};
    LibraryText password{};
    IExchangeUi* m_ui;
    ExchangeBook m_importBook = ExchangeBook::PcFax;
    QList<SkippedImportRow> m_skippedRows;
    ImportSummary m_importSummary;
    std::function<qint64()> m_clock = &QDateTime::currentSecsSinceEpoch;
};
