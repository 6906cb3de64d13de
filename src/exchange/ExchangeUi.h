#pragma once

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

// What an import did, for the program to tell the user.
struct ImportSummary
{
    int rowsRead = 0; // up to and including the row the import stopped at
    int rowsImported = 0;
    int rowsSkipped = 0;   // rows without a usable name and number or address
    int rowsOverLimit = 0; // 1 when the import stopped because the address book was full
};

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
    virtual void importFinished(const ImportSummary& summary) = 0;
    // The device's panel lock password.
    virtual bool askPanelPassword(QString& password) = 0;
};
