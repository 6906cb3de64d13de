#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Samba server of the test's own: smbd in the foreground on a loopback address and a free port,
// with its configuration, state, password database and usershare folder in a temporary folder.
// Needs root (smbd serves files as the account that logs on). Stopped when it goes.
class PrivateSamba
{
public:
    PrivateSamba();
    ~PrivateSamba();
    PrivateSamba(const PrivateSamba&) = delete;
    PrivateSamba& operator=(const PrivateSamba&) = delete;

    // Starts smbd and waits until it takes connections. False, with the reason in *error, when it
    // does not come up.
    bool start(QString* error);

    QString configPath() const;
    // A path in the server's temporary folder, for the test's own files and folders.
    QString filePath(const QString& name) const;

    struct ClientRun
    {
        int exitCode = -1;
        QString output;
    };
    // Logs on to the share as the account and runs smbclient's commands there, in workingFolder.
    // The password reaches smbclient in an authentication file of mode 0600, never as an argument.
    ClientRun runClient(const QString& share, const QString& account, const QString& password,
                        const QString& commands, const QString& workingFolder) const;

private:
    bool startOnPort(quint16 port, QString* error);
    void stop();

    QTemporaryDir m_folder;
    QProcess m_smbd;
    QString m_address;
    quint16 m_port = 0;
};
