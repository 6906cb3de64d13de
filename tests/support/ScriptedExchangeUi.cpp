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

bool ScriptedExchangeUi::ChooseSaveFile(const FileDialogRequest& request, QString& path)
{
    lastFileRequest = request;
    return answer(fileToSave, path);
}

bool ScriptedExchangeUi::ChooseOpenFile(const FileDialogRequest& request, QString& path)
{
    lastFileRequest = request;
    return answer(fileToOpen, path);
}

bool ScriptedExchangeUi::ChooseExport(bool printerAvailable, ExportChoice& choice)
{
    exportOfferedPrinter = printerAvailable;
    if (!exportChoice)
        return false;
    choice = *exportChoice;
    return true;
}

bool ScriptedExchangeUi::ChooseImport(bool printerAvailable, QString& path, ExchangeBook& book)
{
    importOfferedPrinter = printerAvailable;
    book = importBook;
    return answer(importFile, path);
}

void ScriptedExchangeUi::ImportFinished(const ImportSummary& summary)
{
    importSummary = summary;
}

bool ScriptedExchangeUi::AskPanelPassword(QString& password)
{
    ++passwordPrompts;
    if (panelPasswords.isEmpty())
        return false;
    password = panelPasswords.takeFirst();
    return true;
}
