/*
 * Starts the application, then the editor. A failed start returns the application's exit code.
 */
#include "app/AddressEditorApp.h"
#include "program/RunProgram.h"

int main(int argc, char** argv)
{
    CAddressEditorApp app(argc, argv);
    if (!app.StartUp())
        return app.exitCode();
    return runAddressBookEditor(app);
}
