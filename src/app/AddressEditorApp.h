#pragma once

#include "app/UiLanguage.h"
#include "exchange/ConnectionType.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QtMessageBoxService;
class SingleInstance;

// The application object: one instance per user, the user-interface language, the command line.
class CAddressEditorApp : public QApplication
{
    Q_OBJECT

public:
    // The name the running instance is found by.
    static const QString instanceName;

    CAddressEditorApp(int& argc, char** argv);
    ~CAddressEditorApp() override;

    // Runs the start-up. False when the program ends at once: another instance runs (and has been
    // brought to the front), or this start only asked the running instance to close; the exit
    // code is then exitCode().
    bool StartUp();
    int exitCode() const { return m_exitCode; }

    // The window a later start of the program brings to the front.
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // Who answers an external close request (1: closing, 0: something is unsaved). Until there is
    // one the answer is 0: during the start-up no window could close, and the start would go on
    // after agreeing to end.
    void setCloseRequestHandler(std::function<int()> handler);

    // The connection chosen on the command line: -1 none, 0 USB, 1 network; the network address.
    ConnectionType cmdConnectionType = ConnectionType::None;
    QString cmdAddress;
    // The PC Fax address book file named on the command line, or empty.
    QString m_cmdFileName;
    // The loaded user-interface language.
    LanguageResource resourceModule;

private:
    void bringMainWindowToFront();

    std::unique_ptr<QtMessageBoxService> m_messageBoxes;
    SingleInstance* m_instance = nullptr;
    QPointer<QWidget> m_mainWindow;
    int m_exitCode = 0;
};

// Shows window in front of the others, restored when minimised, and gives it the focus.
void bringToFront(QWidget* window);
