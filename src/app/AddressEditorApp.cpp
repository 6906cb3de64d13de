/*
 * Sets up the application object: organisation and application names from the string table, and a
 * message box service that lives as long as the application. StartUp then does one of three
 * things. It asks a running instance to close and reports that instance's answer, it yields to an
 * instance that already runs, or it records the connection and file named on the command line. A
 * later start's activation request brings the window given to setMainWindow to the front.
 */
#include "app/AddressEditorApp.h"

#include "app/CommandLineInfo.h"
#include "app/HelpWindow.h"
#include "app/QtMessageBox.h"
#include "app/SingleInstance.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QTextStream>
#include <QWidget>

namespace
{
const QString kRequestCloseOption = QStringLiteral("--request-close");
} // namespace

const QString CAddressEditorApp::instanceName = QStringLiteral("Address Book Editor Quillon518");

CAddressEditorApp::CAddressEditorApp(int& argc, char** argv)
    : QApplication(argc, argv), m_messageBoxes(std::make_unique<QtMessageBoxService>())
{
    // The organisation name is the text of the registry key before its first backslash, or the
    // whole key when it has none.
    setOrganizationName(loadString(IDS_REGISTRY_KEY).section(QLatin1Char('\\'), 0, 0));
    setApplicationName(loadString(IDS_PROFILE_NAME));
    // Wayland shells match the windows to the installed menu entry, and show its icon, by this name.
    setDesktopFileName(QStringLiteral(ABE_APPLICATION_ID));
    setMessageBoxService(m_messageBoxes.get());
}

CAddressEditorApp::~CAddressEditorApp()
{
    // Cleared here, before m_messageBoxes is destroyed after this body, so the service is not left
    // registered once it is freed.
    setMessageBoxService(nullptr);
}

bool CAddressEditorApp::StartUp()
{
    QStringList parameters = arguments().mid(1);
    if (parameters.contains(kRequestCloseOption)) {
        const int answer = SingleInstance::requestClose(instanceName);
        // The running instance's answer is printed for the caller; the exit code is 0 only when
        // that instance agreed to close.
        QTextStream(stdout) << answer << Qt::endl;
        m_exitCode = answer == SingleInstance::kClosing ? 0 : 1;
        return false;
    }

    m_instance = new SingleInstance(instanceName, this);
    if (m_instance->start() == SingleInstance::Role::Other)
        return false;
    connect(m_instance, &SingleInstance::activationRequested, this,
            &CAddressEditorApp::bringMainWindowToFront);

    // The help follows the language the windows really show.
    HelpWindow::setLanguage(resourceModule.load(applicationDirPath()) ? resourceModule.code()
                                                                      : QStringLiteral("eng"));

    CABECommandLineInfo commandLine;
    commandLine.parseCommandLine(parameters);
    cmdConnectionType = commandLine.connectionType;
    // An address is kept only when a switch chose a connection, and a file name only when a plain
    // parameter named one.
    cmdAddress = commandLine.connectionType == ConnectionType::None ? QString() : commandLine.address;
    m_cmdFileName =
        commandLine.m_shellCommand == CABECommandLineInfo::FileOpen ? commandLine.m_fileName : QString();
    return true;
}

void CAddressEditorApp::setCloseRequestHandler(std::function<int()> handler)
{
    if (!m_instance)
        return;
    m_instance->setCloseRequestHandler(std::move(handler));
    // From here on another program's close request can be answered with 1.
    qCInfo(lcInstance) << "answering close requests";
}

void CAddressEditorApp::bringMainWindowToFront()
{
    if (m_mainWindow)
        bringToFront(m_mainWindow);
}

void bringToFront(QWidget* window)
{
    // Only a window that is both visible and minimised has its minimised bit cleared; its other
    // state bits are kept, and it is marked active.
    if (window->isVisible() && window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    qCInfo(lcInstance) << "brought to the front, minimised:" << window->isMinimized();
}
