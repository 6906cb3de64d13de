#pragma once

#include "exchange/ExchangeUi.h"

#include <QStringList>

#include <optional>

// Answers the exchange layer's questions from a script set up by the test, and records what
// was asked. An unanswered question is cancelled.
class ScriptedExchangeUi : public IExchangeUi
{
public:
    bool ChooseSaveFile(const FileDialogRequest& request, QString& path) override;
    bool ChooseOpenFile(const FileDialogRequest& request, QString& path) override;
    bool ChooseExport(bool printerAvailable, ExportChoice& choice) override;
    bool ChooseImport(bool printerAvailable, QString& path, ExchangeBook& book) override;
    void ImportFinished(const ImportSummary& summary) override;
    bool AskPanelPassword(QString& password) override;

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
