/*
 * Runs a private smbd for tests and drives smbclient against it. start makes the server's folders
 * in a temporary folder and then tries up to five free ports. For each port it writes smb.conf,
 * launches smbd in its own process group, reads smbd's merged output until the ready line, and
 * checks that a TCP connection succeeds. A failed attempt is stopped before the next one. stop
 * ends smbd and then kills its whole group, and runClient writes the credentials to owner-only
 * files and runs smbclient under a deadline.
 */
#include "support/PrivateSamba.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An address of the loopback network of its own, so that no other test's server is in the way.
const QString kServerAddress = QStringLiteral("127.0.19.1");
// Ports tried before start gives up; an attempt can fail when another process takes the port
// between the probe and smbd's bind.
constexpr int kPortAttempts = 5;
constexpr int kStartDeadlineMs = 30000;
constexpr int kStopDeadlineMs = 10000;
// A client run that lasts longer than this is killed, and its exitCode stays -1.
constexpr int kClientDeadlineMs = 60000;
// smbd says this (at debug level 2) once its sockets listen.
const QByteArray kReadyLine = "waiting for connections";

// A port nobody listens on at the server's address right now; smbd may lose it to another
// process before it binds, and then start() tries another.
quint16 freeTcpPort()
{
    // The probe closes at return when it goes out of scope, so the port is free again for smbd but
    // not reserved for it.
    QTcpServer probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    return probe.listen(QHostAddress(kServerAddress), 0) ? probe.serverPort() : 0;
}

bool writePrivateFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A newly created file gets owner read and write only, since these files hold clear-text
    // credentials. Truncate keeps a shorter rewrite from leaving the tail of the old content.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner)
           && file.write(content) == content.size();
}

bool canConnect(const QString& address, quint16 port)
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(address, port);
    // Waits at most kStopDeadlineMs for the connection to succeed.
    return socket.waitForConnected(kStopDeadlineMs);
}
} // namespace

PrivateSamba::PrivateSamba() = default;

PrivateSamba::~PrivateSamba()
{
    stop();
}

QString PrivateSamba::configPath() const
{
    return m_folder.filePath(QStringLiteral("smb.conf"));
}

QString PrivateSamba::filePath(const QString& name) const
{
    return m_folder.filePath(name);
}

bool PrivateSamba::start(QString* error)
{
    // QTemporaryDir can fail to create its folder; then nothing else is tried. error is
    // dereferenced, so callers pass a real pointer.
    if (!m_folder.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QDir root(m_folder.path());
    // Every folder that smb.conf names must exist before smbd reads it; mkpath also succeeds for a
    // folder that already exists.
    for (const char* folder : {"lock", "state", "cache", "private", "pid", "ncalrpc", "usershares"}) {
        if (!root.mkpath(QString::fromLatin1(folder))) {
            *error = QStringLiteral("cannot make the server's folders");
            return false;
        }
    }
    // Samba takes usershares only from a folder of root's that is sticky and not open to all.
    ::chmod(QFile::encodeName(filePath(QStringLiteral("usershares"))).constData(), 01770);
    // A probe that finds no port (0) still uses up an attempt. stop() after each failure ends a
    // half-started smbd, so the next attempt starts from NotRunning.
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        const quint16 port = freeTcpPort();
        if (port != 0 && startOnPort(port, error))
            return true;
        stop();
    }
    return false;
}

bool PrivateSamba::startOnPort(quint16 port, QString* error)
{
    // Set before the config is written, because the config, canConnect and later runClient calls
    // all use them.
    m_address = kServerAddress;
    m_port = port;
    const QString folder = m_folder.path();
    // "interfaces" names a network: Samba then binds to the one address of it that it is given.
    const QString config = QStringLiteral("[global]\n"
                                          "netbios name = ABETESTPC\n"
                                          "server role = standalone server\n"
                                          "smb ports = %1\n"
                                          "interfaces = %2/8\n"
                                          "bind interfaces only = yes\n"
                                          "disable netbios = yes\n"
                                          "lock directory = %3/lock\n"
                                          "state directory = %3/state\n"
                                          "cache directory = %3/cache\n"
                                          "private dir = %3/private\n"
                                          "pid directory = %3/pid\n"
                                          "ncalrpc dir = %3/ncalrpc\n"
                                          "log file = %3/log.%m\n"
                                          "passdb backend = tdbsam:%3/private/passdb.tdb\n"
                                          "usershare path = %3/usershares\n"
                                          "usershare max shares = 10\n"
                                          "usershare owner only = yes\n"
                                          "map to guest = never\n"
                                          "load printers = no\n"
                                          "printcap name = /dev/null\n"
                                          "disable spoolss = yes\n")
                               .arg(port)
                               .arg(m_address, folder);
    // Rewritten on each port attempt, since the port is part of the config.
    if (!writePrivateFile(configPath(), config.toUtf8())) {
        *error = QStringLiteral("cannot write smb.conf");
        return false;
    }
    m_smbd.setProgram(QStringLiteral("smbd"));
    // --foreground keeps smbd as this QProcess's child, so terminate reaches it and its output can
    // be read. --debug-stdout at level 2 puts the ready line on that output. The modifier below
    // supplies the process group instead of smbd.
    m_smbd.setArguments({QStringLiteral("--foreground"), QStringLiteral("--no-process-group"),
                         QStringLiteral("--debug-stdout"), QStringLiteral("--debuglevel=2"),
                         QStringLiteral("--configfile=") + configPath()});
    // Merged channels, so the ready line is found whichever stream smbd writes it to.
    m_smbd.setProcessChannelMode(QProcess::MergedChannels);
    // smbd ends by signalling its whole process group, so it gets one of its own instead of the test's.
    m_smbd.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_smbd.start();
    if (!m_smbd.waitForStarted()) {
        *error = QStringLiteral("smbd does not start: ") + m_smbd.errorString();
        return false;
    }
    QByteArray log;
    // One deadline covers the whole wait, so many small reads cannot stretch it past
    // kStartDeadlineMs.
    const QDeadlineTimer deadline(kStartDeadlineMs);
    // Output is gathered across reads because the ready line may arrive split between two of them.
    while (!log.contains(kReadyLine)) {
        // Gives up when smbd has exited or sends nothing more before the deadline; the error
        // carries the last 2000 bytes of the log.
        if (m_smbd.state() != QProcess::Running || !m_smbd.waitForReadyRead(int(deadline.remainingTime()))) {
            *error = QStringLiteral("smbd did not come up: ") + QString::fromLocal8Bit(log.right(2000));
            return false;
        }
        log += m_smbd.readAll();
    }
    // The ready line only says smbd listens; a real connection confirms that it does so on this
    // address and port.
    if (!canConnect(m_address, m_port)) {
        *error = QStringLiteral("smbd does not take connections on port %1").arg(m_port);
        return false;
    }
    return true;
}

void PrivateSamba::stop()
{
    // Makes stop do nothing when smbd never started or has already ended, so the destructor can
    // call it after any start.
    if (m_smbd.state() == QProcess::NotRunning)
        return;
    // Read before terminate, because processId returns 0 once the process has finished. setpgid(0,
    // 0) made smbd the leader of its own group, so its pid is also the group id.
    const auto group = static_cast<pid_t>(m_smbd.processId());
    // SIGTERM first, giving smbd the stop deadline to end by itself; SIGKILL only if it has not.
    m_smbd.terminate();
    if (!m_smbd.waitForFinished(kStopDeadlineMs)) {
        m_smbd.kill();
        m_smbd.waitForFinished();
    }
    // The helpers smbd started (notifyd, cleanupd, one process per client) go with it.
    ::kill(-group, SIGKILL);
}

PrivateSamba::ClientRun PrivateSamba::runClient(const QString& share, const QString& account,
                                                const QString& password, const QString& commands,
                                                const QString& workingFolder) const
{
    // exitCode stays -1 when the credential files cannot be written or smbclient does not end
    // normally in time.
    ClientRun run;
    const QString authentication = filePath(QStringLiteral("client-authentication"));
    const QString clientConfig = filePath(QStringLiteral("client.conf"));
    // The domain is the same name as the server's netbios name.
    const QByteArray credentials =
        QStringLiteral("username = %1\npassword = %2\ndomain = ABETESTPC\n").arg(account, password).toUtf8();
    // An empty client.conf given with --configfile takes the place of the system's own smbclient
    // configuration.
    if (!writePrivateFile(authentication, credentials) || !writePrivateFile(clientConfig, "[global]\n"))
        return run;
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C keeps smbclient's messages untranslated, so tests can match its output text.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(workingFolder);
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(QStringLiteral("smbclient"),
                 {QStringLiteral("--configfile=") + clientConfig,
                  QStringLiteral("//%1/%2").arg(m_address, share), QStringLiteral("--port=%1").arg(m_port),
                  QStringLiteral("--authentication-file=") + authentication,
                  QStringLiteral("--command=") + commands});
    // Nothing is written to smbclient's input; closing it gives end of input rather than an
    // endless wait.
    client.closeWriteChannel();
    // A crash or a timeout leaves exitCode at -1. After a kill, the unbounded wait below reaps the
    // process before its output is read.
    if (client.waitForFinished(kClientDeadlineMs) && client.exitStatus() == QProcess::NormalExit)
        run.exitCode = client.exitCode();
    else
        client.kill();
    client.waitForFinished();
    run.output = QString::fromLocal8Bit(client.readAll());
    // The password file is removed after each run; client.conf holds nothing secret and stays.
    QFile::remove(authentication);
    return run;
}
