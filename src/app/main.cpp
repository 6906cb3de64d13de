/*
 * Runs the application through RunAddressBookEditor, or exits with its own code when StartUp
 * fails.
 */
#include "app/AddressEditorApp.h"
#include "document/RunProgram.h"

int main(int argc, char** argv)
{
    CAddressEditorApp app(argc, argv);
    if (!app.StartUp())
        return app.ExitCode();
    return RunAddressBookEditor(app);
}
