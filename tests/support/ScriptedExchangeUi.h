#pragma once

#include "exchange/ExchangeUi.h"

#include <QStringList>

#include <optional>

// Answers the exchange layer's questions from a script set up by the test, and records what
// was asked. An unanswered question is cancelled.
class ScriptedExchangeUi : public IExchangeUi
{
public:
    bool chooseSaveFile(const FileDialogRequest& request, QString& path) override;
    bool chooseOpenFile(const FileDialogRequest& request, QString& path) override;
    bool chooseExport(bool printerAvailable, ExportChoice& choice) override;
    bool chooseImport(bool printerAvailable, QString& path, ExchangeBook& book) override;
    void importFinished(const ImportSummary& summary) override;
    bool askPanelPassword(QString& password) override;

    // The next answers; std::nullopt or an empty list cancels.
    std::optional<QString> fileToSave;
    std::optional<QString> fileToOpen;
    std::optional<ExportChoice> exportChoice;
    std::optional<QString> importFile;
    ExchangeBook importBook = ExchangeBook::PcFax;
    QStringList panelPasswords; // one per prompt, in order

    // What was asked.
    FileDialogRequest lastFileRequest;
    std::optional<bool> exportOfferedPrinter;
    std::optional<bool> importOfferedPrinter;
    std::optional<ImportSummary> importSummary;
    int passwordPrompts = 0;
};
