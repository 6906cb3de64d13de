/*
 * Builds the program's objects as locals of one function, in the order their references require,
 * and runs the event loop. The scan-folder chain (Samba sharing, sharing operations, account
 * storage, upkeep) and the dialog UI exist before the document, which takes references or pointers
 * to them. The main frame is created only after the document's start-up has succeeded.
 */
#include "program/RunProgram.h"

#include "app/AddressEditorApp.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "program/QtDocumentUi.h"
#include "scanfolder/KeychainSecretStore.h"
#include "scanfolder/SambaSharing.h"
#include "scanfolder/ScanAccountFile.h"
#include "scanfolder/ScanAccountStorage.h"
#include "scanfolder/ScanFolderUpkeep.h"
#include "scanfolder/SharingOperations.h"
#include "views/MainFrame.h"

int runAddressBookEditor(CAddressEditorApp& app)
{
    CUserInfo settings;
    QtDocumentUi ui;
    StartUpRequest request;
    request.connectionType = app.cmdConnectionType;
    request.address = app.cmdAddress;
    request.pcFaxFile = app.m_cmdFileName;
    request.languageId = app.resourceModule.languageId();
    request.helpFile = QStringLiteral("qrc:/help/index.html");
    SambaSharing sambaSharing(productionSambaSettings());
    SharingOperations sharing(sambaSharing);
    const ScanAccountFile scanAccountFile(ScanAccountFile::defaultPath(), settings.scanAccountFileKey());
    KeychainSecretStore secretStore;
    const ScanAccountStorage scanAccountStorage(scanAccountFile, secretStore);
    ScanFolderUpkeep upkeep(sharing, scanAccountStorage);
    ui.setSharingOperations(&sharing);
    CAddressEditorDoc document(settings, ui, request);
    document.setScanFolderUpkeep(&upkeep);
    // A failed start-up ends here with exit code 1, before any window exists.
    if (!document.StartUp())
        return 1;

    CMainFrame window(document, settings);
    ui.setParentWindow(&window);
    document.setViews(&window);
    app.setMainWindow(&window);
    window.showAsSaved();
    app.setCloseRequestHandler([&window] { return window.onCloseRequest(); });
    const int exitCode = app.exec();
    // The document drops the window before its settings are stored. The window, declared later, is
    // destroyed before the document.
    document.setViews(nullptr);
    document.storeSettings();
    return exitCode;
}
