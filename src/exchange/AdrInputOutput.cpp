/*
 * Connects the exchange object to the library: the constructor initialises the library and
 * registers four prompt callbacks, with the object as their user data. Each callback turns that
 * pointer back into the object to ask its IExchangeUi and to record the answers. While Abif_Import
 * runs, the import callbacks pass state through the object: the chosen book, then the skipped
 * rows, then the summary that takes those rows in. Only the most recently constructed object stays
 * registered, and the destructor unhooks the library only if it is still that object.
 * MapLibraryResult turns library codes into result codes.
 */
#include "exchange/AdrInputOutput.h"

#include "exchange/ExchangeUi.h"
#include "exchange/ImportPreviewSession.h"
#include "exchange/LibrarySet.h"

#include <algorithm>

namespace
{
// The library's prompts go to the UI of the one exchange object that registered them.
int32_t chooseImportFile(void* userData, void*, uint32_t targets, AbifChar* path, uint32_t* target)
{
    auto* exchange = static_cast<CAdrInputOutput*>(userData);
    // A printer book can be offered only when the caller allowed the fax or e-mail target, and
    // Import allows those only when connected.
    const bool printerAvailable = (targets & (ABIF_IMPORT_FAX | ABIF_IMPORT_EMAIL)) != 0;
    // path is both input and output: its current text seeds the dialog, and the chosen path is
    // copied back over it.
    QString chosenPath = fromLibraryText(path);
    ExchangeBook book = ExchangeBook::PcFax;
    if (!exchange->ui()->chooseImport(printerAvailable, chosenPath, book))
        return ABIF_E_CANCELLED;
    // The book is noted before the path is converted, so it stays recorded even when the call then
    // fails.
    exchange->noteImportBook(book);
    LibraryText buffer;
    if (!toLibraryText(chosenPath, buffer))
        return ABIF_E_READ;
    std::copy(buffer.begin(), buffer.end(), path);
    switch (book) {
    case ExchangeBook::Fax:
        *target = ABIF_IMPORT_FAX;
        break;
    case ExchangeBook::EMail:
        *target = ABIF_IMPORT_EMAIL;
        break;
    default:
        *target = ABIF_IMPORT_PCFAX;
        break;
    }
    // A book outside targets is refused. With targets holding only ABIF_IMPORT_PCFAX, choosing Fax
    // sets *target to ABIF_IMPORT_FAX, the AND gives 0, and the answer is ABIF_E_INVALID_ARGUMENT.
    return (*target & targets) != 0 ? ABIF_OK : ABIF_E_INVALID_ARGUMENT;
}

int32_t reviewImport(void* userData, void*, AbifImportPreviewHandle preview)
{
    auto* exchange = static_cast<CAdrInputOutput*>(userData);
    ImportPreviewSession session(preview);
    if (!exchange->ui()->reviewImport(session))
        return ABIF_E_CANCELLED;
    // The report after the import lists what was left out; the preview is gone by then.
    exchange->noteSkippedRows(session.skippedRows());
    return ABIF_OK;
}

void reportImport(void* userData, const AbifImportReport* report)
{
    auto* exchange = static_cast<CAdrInputOutput*>(userData);
    ImportSummary summary;
    summary.rowsRead = static_cast<int>(report->rowsRead);
    summary.rowsImported = static_cast<int>(report->rowsImported);
    summary.rowsSkipped = static_cast<int>(report->rowsSkipped);
    summary.rowsOverLimit = static_cast<int>(report->rowsOverLimit);
    // The summary is stored first so that the UI gets the stored copy, which also carries the
    // skipped rows of the review.
    exchange->noteImportSummary(summary);
    exchange->ui()->importFinished(exchange->lastImportSummary());
}

int32_t askPanelPassword(void* userData, const AbifChar*, AbifChar* password)
{
    QString answer;
    if (!static_cast<CAdrInputOutput*>(userData)->ui()->askPanelPassword(answer))
        return ABIF_E_CANCELLED;
    LibraryText buffer;
    const bool fits = toLibraryText(answer, buffer);
    // The typed password is overwritten in the QString before the result is checked, so it is
    // wiped on both paths; buffer is zeroed once copied.
    answer.fill(QLatin1Char(' '));
    // An answer that toLibraryText cannot convert counts as a refused password.
    if (!fits)
        return ABIF_E_PASSWORD;
    std::copy(buffer.begin(), buffer.end(), password);
    buffer.fill(0);
    return ABIF_OK;
}
// The exchange object whose UI answers the library's prompts: the one made last.
CAdrInputOutput* registeredExchange = nullptr;
} // namespace

CAdrInputOutput::CAdrInputOutput(quint32 languageId, IExchangeUi* ui) : m_ui(ui)
{
    Abif_Initialize(languageId);
    // hooks is zero-initialised, so any hook not set here stays null.
    AbifUiHooksEx hooks{};
    hooks.size = sizeof hooks;
    hooks.userData = this;
    hooks.chooseImportFile = &chooseImportFile;
    hooks.reportImport = &reportImport;
    hooks.askPanelPassword = &askPanelPassword;
    hooks.reviewImport = &reviewImport;
    Abif_SetUiHooksEx(&hooks);
    // A later CAdrInputOutput replaces this one's hooks; the callbacks then reach the later object
    // through userData.
    registeredExchange = this;
}

CAdrInputOutput::~CAdrInputOutput()
{
    // Only the object still registered unhooks the library, so destroying an older object leaves a
    // newer one's hooks in place.
    if (registeredExchange == this) {
        Abif_SetUiHooksEx(nullptr);
        registeredExchange = nullptr;
    }
    // Each held set is released by replacing it with none, and the stored password is zeroed after
    // them.
    replaceLibrarySet(pcFaxSet, 0);
    replaceLibrarySet(printerSet, 0);
    replaceLibrarySet(changedDeviceSet, 0);
    password.fill(0);
}

// Example: MapLibraryResult(ResultCode::ReadFailed, ABIF_E_BOOK_BUSY) gives BookInUse, while a
// code outside the switch, ABIF_OK included, gives ReadFailed back. UpdatePrinterBook passes Ok as
// the default, so ABIF_E_FAX_DELAYED becomes FaxDelayed and ABIF_OK stays Ok.
ResultCode CAdrInputOutput::MapLibraryResult(ResultCode defaultCode, quint32 libraryResult)
{
    switch (libraryResult) {
    case ABIF_E_CANCELLED:
        return ResultCode::Cancelled;
    case ABIF_E_SCANNER_BUSY:
        return ResultCode::ScannerInUse;
    case ABIF_E_BOOK_BUSY:
        return ResultCode::BookInUse;
    case ABIF_E_CORRUPT:
        return ResultCode::DataCorrupt;
    case ABIF_E_FAX_DELAYED:
        return ResultCode::FaxDelayed;
    case ABIF_E_PASSWORD:
        return ResultCode::PasswordRefused;
    case ABIF_E_PANEL_LOCKED:
        return ResultCode::PanelLocked;
    case ABIF_E_FOREIGN_LISTENER:
        return ResultCode::ForeignListener;
    case ABIF_E_BOOK_CHANGED:
        return ResultCode::BookChanged;
    default:
        return defaultCode;
    }
}
