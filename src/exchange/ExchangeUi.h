#pragma once

#include <QList>
#include <QString>

// A file dialog as the exchange layer asks for it. The filter is the resource's form,
// "Backup File for PM MF(*.abk)|*.abk|All Files (*.*)|*.*||": pairs of a description and a
// pattern, each followed by a bar.
struct FileDialogRequest
{
    QString filter;
    QString defaultExtension; // without the full stop
    bool mustExist = false;   // opening: the file must exist
    bool confirmOverwrite = false;
};

// The address book an import fills or an export writes. The dialogs show them in this order.
enum class ExchangeBook { PcFax = 0, Fax = 1, EMail = 2 };

// What the "Address Book to Export" dialog returns.
struct ExportChoice
{
    ExchangeBook source = ExchangeBook::PcFax;
    QString fileName;
};

// A row of an import file that was not stored, and why.
struct SkippedImportRow
{
    int line = 0; // where the row begins in the file, from 1
    QString name; // as the file gives it
    QString reason;
};

// What an import did, for the program to tell the user.
struct ImportSummary
{
    int rowsRead = 0; // unreviewed: up to and including the row the import stopped at
    int rowsImported = 0;
    int rowsSkipped = 0;                 // rows without a usable name and number or address, or without room
    int rowsOverLimit = 0;               // usable rows the address book had no room for
    QList<SkippedImportRow> skippedRows; // reviewed imports only
};

class ImportPreviewSession;

// The questions the exchange layer and the interface library put to the user. The program's
// windows answer them; tests script the answers. Every question may be cancelled (false).
class IExchangeUi
{
public:
    virtual ~IExchangeUi() = default;

    virtual bool chooseSaveFile(const FileDialogRequest& request, QString& path) = 0;
    virtual bool chooseOpenFile(const FileDialogRequest& request, QString& path) = 0;
    // "Address Book to Export"; the printer's books are offered only when available.
    virtual bool chooseExport(bool printerAvailable, ExportChoice& choice) = 0;
    // The file to import and the book to fill; the printer's books only when available.
    virtual bool chooseImport(bool printerAvailable, QString& path, ExchangeBook& book) = 0;
    // Shows what the import will store; true stores it (with the choices made), false nothing.
    virtual bool reviewImport(ImportPreviewSession& preview) = 0;
    virtual void importFinished(const ImportSummary& summary) = 0;
    // The device's panel lock password.
    virtual bool askPanelPassword(QString& password) = 0;
};
