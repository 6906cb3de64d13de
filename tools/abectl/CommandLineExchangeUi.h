#pragma once

#include "exchange/ExchangeResult.h"
#include "exchange/ExchangeUi.h"
#include "exchange/ImportPreviewSession.h"

#include <QList>
#include <QString>

class PanelPassword;

// A column of an import file and the field it feeds (--map COLUMN=FIELD). The column is its
// number from 1 or its title.
struct ColumnMapping
{
    QString column;
    ImportField field = ImportField::Ignored;
};

// The import as the command line asks for it.
struct ImportRequest
{
    QString path;
    ExchangeBook book = ExchangeBook::PcFax;
    QString encoding; // empty: as the library recognises it
    QList<ColumnMapping> columns;
};

// The exchange layer's questions, answered from the command line: nobody is there to ask, so
// every answer was given beforehand, and a question without one is cancelled.
class CommandLineExchangeUi : public IExchangeUi
{
public:
    explicit CommandLineExchangeUi(PanelPassword& password) : m_password(password) {}

    // The file every file dialog answers with.
    void setFile(const QString& path) { m_file = path; }
    void setExport(const ExportChoice& choice) { m_export = choice; }
    void setImport(const ImportRequest& request) { m_import = request; }

    // Why the last review refused the import (an encoding or a column the file does not have).
    const QString& reviewError() const { return m_reviewError; }
    const ImportSummary& importSummary() const { return m_summary; }
    // A device call's outcome as the user must hear it. The library takes a prompt that is not
    // answered for a cancelled one, but a second prompt comes only after the device refused the
    // password given: that is a refused password, not a missing one.
    ResultCode outcomeOf(ResultCode code) const
    {
        return code == ResultCode::Cancelled && m_passwordAsks > 1 ? ResultCode::PasswordRefused : code;
    }

    bool chooseSaveFile(const FileDialogRequest& request, QString& path) override;
    bool chooseOpenFile(const FileDialogRequest& request, QString& path) override;
    bool chooseExport(bool printerAvailable, ExportChoice& choice) override;
    bool chooseImport(bool printerAvailable, QString& path, ExchangeBook& book) override;
    bool reviewImport(ImportPreviewSession& preview) override;
    void importFinished(const ImportSummary& summary) override;
    bool askPanelPassword(QString& password) override;

private:
    bool applyColumn(ImportPreviewSession& preview, const QStringList& titles, const ColumnMapping& mapping);

    PanelPassword& m_password;
    QString m_file;
    ExportChoice m_export;
    ImportRequest m_import;
    QString m_reviewError;
    ImportSummary m_summary;
    int m_passwordAsks = 0;
};

// The field a --map names ("name", "faxNumber", "email", "ignore" ...); false for none.
bool importFieldOfName(const QString& name, ImportField& field);
// Every name importFieldOfName takes, for the help and the messages.
QStringList importFieldNames();
