#include "app/AddressEditorApp.h"
#include "app/ShellDemo.h"

int main(int argc, char** argv)
{
    CAddressEditorApp app(argc, argv);
    if (!app.StartUp())
        return app.ExitCode();
    return RunShellDemo(app);
}
