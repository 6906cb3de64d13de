// Distribution of the printer address book to several devices.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/DocumentUi.h"
#include "exchange/PrinterBookSend.h"
#include "resources/StringTable.h"

void CAddressEditorDoc::onDistribute()
{
    // The devices get the book as the PC holds it; the connected device is offered the same
    // first, so that it does not stay behind the others.
    if (m_printerModified
        && ShowMessageBox(loadString(IDS_CONFIRM_OVERWRITE_DEVICE), MessageButtons::YesNo,
                          MessageIcon::Question)
               == MessageAnswer::Yes)
        onSaveAll();
    m_ui.runDistributionDialog(std::make_shared<const PrinterBookSend>(m_history.GetCurrent()));
}
