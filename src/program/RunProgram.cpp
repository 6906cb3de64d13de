#include "program/RunProgram.h"

#include "app/AddressEditorApp.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "program/BookSummaryWindow.h"
#include "program/QtDocumentUi.h"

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
    CAddressEditorDoc document(settings, ui, request);
    if (!document.StartUp())
        return 1;

    BookSummaryWindow window(document);
    ui.setParentWindow(&window);
    document.setViews(&window);
    app.setMainWindow(&window);
    // An external close request closes only when nothing would be lost.
    app.setCloseRequestHandler([&document, &window] {
        if (document.isBusy() || document.isPcFaxModified() || document.isPrinterModified())
            return 0;
        window.close();
        return 1;
    });
    window.show();
    const int exitCode = app.exec();
    document.setViews(nullptr);
    document.storeSettings();
    return exitCode;
}
