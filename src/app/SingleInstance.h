#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

Q_DECLARE_LOGGING_CATEGORY(lcInstance)

// Keeps the program to one instance per user. The first instance listens on a local socket named
// after the instance name; a later start finds it there, asks it to come to the front and ends.
// Other programs ask the running instance to close through the same socket.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        // This process is the program's instance.
        First,
        // Another instance runs and has been asked to come to the front.
        Other,
    };

    // The answer to a close request when the instance will close, and when it will not (or when
    // no instance runs).
    static constexpr int kClosing = 1;
    static constexpr int kNotClosing = 0;

    explicit SingleInstance(const QString& instanceName, QObject* parent = nullptr);
    ~SingleInstance() override;

    Role start();

    // Who answers close requests: kClosing after arranging the close, kNotClosing when something
    // is unsaved. Without a handler the instance answers kNotClosing.
    void setCloseRequestHandler(std::function<int()> handler) { m_closeHandler = std::move(handler); }

    // Asks the running instance to close; its answer, kNotClosing when none runs or none answers.
    static int requestClose(const QString& instanceName);

    // The local socket of the instance name, in the user's private runtime folder.
    static QString serverName(const QString& instanceName);

signals:
    void activationRequested();

private:
    void acceptConnections();
    void answer(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server;
    std::function<int()> m_closeHandler;
};
