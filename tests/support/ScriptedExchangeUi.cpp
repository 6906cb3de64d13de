#include "support/ScriptedExchangeUi.h"

namespace
{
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
    lastFileRequest = request;
    return answer(fileToSave, path);
}

bool ScriptedExchangeUi::chooseOpenFile(const FileDialogRequest& request, QString& path)
{
    lastFileRequest = request;
    return answer(fileToOpen, path);
}

bool ScriptedExchangeUi::chooseExport(bool printerAvailable, ExportChoice& choice)
{
    exportOfferedPrinter = printerAvailable;
    if (!exportChoice)
        return false;
    choice = *exportChoice;
    return true;
}

bool ScriptedExchangeUi::chooseImport(bool printerAvailable, QString& path, ExchangeBook& book)
{
    importOfferedPrinter = printerAvailable;
    book = importBook;
    return answer(importFile, path);
}

void ScriptedExchangeUi::importFinished(const ImportSummary& summary)
{
    importSummary = summary;
}

bool ScriptedExchangeUi::askPanelPassword(QString& password)
{
    ++passwordPrompts;
    if (panelPasswords.isEmpty())
        return false;
    password = panelPasswords.takeFirst();
    return true;
}
