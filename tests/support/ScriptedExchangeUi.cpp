/*
 * Answers each exchange question from the scripted fields and records what was asked before
 * answering, so a cancelled question is still visible to the test.
 */
#include "support/ScriptedExchangeUi.h"

namespace
{
// An unset answer cancels and leaves out untouched; a set one, even an empty string, is given.
bool answer(const std::optional<QString>& scripted, QString& out)
{
    if (!scripted)
        return false;
    out = *scripted;
    return true;
}
} // namespace

bool ScriptedExchangeUi::chooseSaveFile(const FileDialogRequest& request, QString& path)
{
    m_lastFileRequest = request;
    return answer(m_fileToSave, path);
}

bool ScriptedExchangeUi::chooseOpenFile(const FileDialogRequest& request, QString& path)
{
    m_lastFileRequest = request;
    return answer(m_fileToOpen, path);
}

bool ScriptedExchangeUi::chooseExport(bool printerAvailable, ExportChoice& choice)
{
    m_exportOfferedPrinter = printerAvailable;
    if (!m_exportChoice)
        return false;
    choice = *m_exportChoice;
    return true;
}

bool ScriptedExchangeUi::chooseImport(bool printerAvailable, QString& path, ExchangeBook& book)
{
    m_importOfferedPrinter = printerAvailable;
    // The book is written even when the import is then cancelled.
    book = m_importBook;
    return answer(m_importFile, path);
}

bool ScriptedExchangeUi::reviewImport(ImportPreviewSession& preview)
{
    // Taken before m_onReview runs, so it shows the preview as it opened, not as the callback
    // leaves it.
    m_reviewedLayout = preview.layout();
    if (m_onReview)
        m_onReview(preview);
    return m_acceptReview;
}

void ScriptedExchangeUi::importFinished(const ImportSummary& summary)
{
    m_importSummary = summary;
}

bool ScriptedExchangeUi::askPanelPassword(QString& password)
{
    ++m_passwordPrompts;
    // Each prompt uses up one password; it is counted even when the list is empty and the prompt
    // is cancelled.
    if (m_panelPasswords.isEmpty())
        return false;
    password = m_panelPasswords.takeFirst();
    return true;
}
