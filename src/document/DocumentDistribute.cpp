// Distribution of the printer address book to several devices.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "exchange/PrinterBookSend.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace
{
QString destinationAddress(const AbifDestination& destination)
{
    const auto* text = reinterpret_cast<const char16_t*>(reinterpret_cast<const char*>(&destination)
                                                         + destination.addressOffset);
    return QString::fromStdU16String(text);
}

int destinationPassword(const AbifDestination& destination)
{
    return destination.password == ABIF_NO_PASSWORD ? -1 : destination.password;
}
} // namespace

void CAddressEditorDoc::onDistribute()
{
    if (!isCommandEnabled(kCmdDistribute))
        return;
    // The devices get the book as the PC holds it; the connected device is offered the same
    // first, so that it does not stay behind the others.
    if (m_printerModified
        && ShowMessageBox(loadString(IDS_CONFIRM_OVERWRITE_DEVICE), MessageButtons::YesNo,
                          MessageIcon::Question)
               == MessageAnswer::Yes)
        onSaveAll();
    // The dialog sends from its own threads: the journal goes with the book, by value.
    m_ui.runDistributionDialog(
        std::make_shared<const PrinterBookSend>(m_history->GetCurrent(), *m_writeJournal));
}

ResultCode CAddressEditorDoc::distributePrinterBook(AbifDestination* destinations, int count)
{
    if (m_deviceWorkRunning)
        return ResultCode::Cancelled;
    // Without a book read from a device there is only an empty stand-in, which would wipe them.
    if (!m_printerLoaded || !destinations || count <= 0)
        return ResultCode::InvalidCall;
    CAdrData books;
    copyCurrent(books);
    const PrinterBookSend send(&books, *m_writeJournal);
    return runOnDevice(IDS_BUSY_DISTRIBUTING, [&] {
        bool allWritten = true;
        for (int i = 0; i < count; ++i) {
            AbifDestination& destination = destinations[i];
            destination.result =
                send.sendTo(destinationAddress(destination), destinationPassword(destination)).result;
            allWritten = allWritten && destination.result == ABIF_OK;
        }
        return allWritten ? ResultCode::Ok : ResultCode::WriteFailed;
    });
}
