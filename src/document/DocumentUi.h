#pragma once

#include "app/ConfigurationCommand.h"
#include "exchange/ExchangeUi.h"
#include "model/SharingPrompt.h"

#include <QString>

// The connection as the "Starting Address Book Editor" dialog shows and returns it.
struct ConnectionChoice
{
    int destType = -1; // 0 USB, 1 network, 2 offline; -1 (none chosen) shows as USB
    QString address;   // the device address of a network connection
    bool save = true;  // "Save this device and do not show this dialog box again."
};

// Every question the document asks the user: the exchange layer's file dialogs and prompts, the
// sharing question of the history, and the document's own dialogs. Message boxes go through the
// program's one message-box service (ShowMessageBox). The program's windows implement it; tests
// script it.
class IDocumentUi : public IExchangeUi, public ISharingPrompt
{
public:
    // "Starting Address Book Editor" (with "IP Address Settings" behind Network); false on Cancel.
    virtual bool RunConnectionDialog(ConnectionChoice& choice) = 0;
    // "Unable to connect to the device"; true when "Do not show this message again." was ticked.
    virtual bool RunConnectCaution() = 0;
    // "Environmental Settings"; false on Cancel.
    virtual bool RunConfigurationDialog(ConfigurationChoice& choice) = 0;
};
