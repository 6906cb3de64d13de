#pragma once

#include "ScriptedDocumentUi.h"
#include "document/AddressEditorDoc.h"

#include <memory>

// The document started without a device (the connection dialog answered "offline"), with the
// scripted UI standing for its dialogs and views; null when the start-up failed.
inline std::unique_ptr<CAddressEditorDoc> startOfflineDocument(CUserInfo& settings, ScriptedDocumentUi& ui)
{
    ConnectionChoice offline;
    offline.destType = ConnectionType::Offline;
    ui.connectionChoices = {offline};
    auto document = std::make_unique<CAddressEditorDoc>(settings, ui, StartUpRequest());
    document->setViews(&ui);
    if (!document->StartUp())
        document.reset();
    return document;
}
