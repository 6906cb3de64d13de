#pragma once

#include "exchange/ExchangeUi.h"
#include "exchange/ImportPreviewSession.h"

#include <QStringList>

#include <functional>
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
    bool reviewImport(ImportPreviewSession& preview) override;
    void importFinished(const ImportSummary& summary) override;
    bool askPanelPassword(QString& password) override;

    // The next answers; std::nullopt or an empty list cancels.
    std::optional<QString> m_fileToSave;
    std::optional<QString> m_fileToOpen;
    std::optional<ExportChoice> m_exportChoice;
    std::optional<QString> m_importFile;
    ExchangeBook m_importBook = ExchangeBook::PcFax;
    QStringList m_panelPasswords; // one per prompt, in order
    // What the review does with the preview before it answers m_acceptReview.
    std::function<void(ImportPreviewSession&)> m_onReview;
    bool m_acceptReview = true;

    // What was asked.
    FileDialogRequest m_lastFileRequest;
    std::optional<bool> m_exportOfferedPrinter;
    std::optional<bool> m_importOfferedPrinter;
    std::optional<ImportSummary> m_importSummary;
    std::optional<ImportPreviewLayout> m_reviewedLayout; // as the review opened
    int m_passwordPrompts = 0;
};
