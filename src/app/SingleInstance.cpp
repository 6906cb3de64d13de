#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <optional>

Q_LOGGING_CATEGORY(lcInstance, "abe.instance", QtWarningMsg)

namespace
{
const QByteArray kActivateRequest = QByteArrayLiteral("activate");
const QByteArray kCloseRequest = QByteArrayLiteral("close");
constexpr qint64 kMaxLineLength = 64;
constexpr int kConnectTimeoutMs = 2000;
// An instance busy in a long step (a device exchange) answers late; the caller waits this long.
constexpr int kAnswerTimeoutMs = 10000;
constexpr int kStartLockTimeoutMs = 10000;

struct Exchange
{
    bool connected = false;
    std::optional<QByteArray> reply;
};

Exchange sendRequest(const QString& serverName, const QByteArray& request)
{
    Exchange result;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return result;
    result.connected = true;
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
        return result;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return result;
    }
    result.reply = socket.readLine(kMaxLineLength).trimmed();
    return result;
}
} // namespace

SingleInstance::SingleInstance(const QString& instanceName, QObject* parent)
    : QObject(parent), m_serverName(serverName(instanceName)), m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& instanceName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? instanceName : QDir(folder).filePath(instanceName);
}

SingleInstance::Role SingleInstance::start()
{
    // Two starts at the same moment must not both see no instance and both listen: the check
    // and the listening happen under a lock file, which a crashed start leaves stale, not held.
    QLockFile startLock(m_serverName + QStringLiteral(".lock"));
    if (!startLock.tryLock(kStartLockTimeoutMs))
        qCWarning(lcInstance) << "start lock not taken:" << startLock.error();

    if (sendRequest(m_serverName, kActivateRequest).connected) {
        qCInfo(lcInstance) << "another instance runs";
        return Role::Other;
    }
    // Nobody answers: a socket left behind by a crashed instance is in the way.
    QLocalServer::removeServer(m_serverName);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(m_serverName))
        qCInfo(lcInstance) << "listening";
    else
        qCWarning(lcInstance) << "cannot listen:" << m_server->errorString();
    return Role::First;
}

int SingleInstance::requestClose(const QString& instanceName)
{
    const Exchange exchange = sendRequest(serverName(instanceName), kCloseRequest);
    return exchange.reply && exchange.reply->toInt() == kClosing ? kClosing : kNotClosing;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        if (socket->canReadLine())
            answer(socket);
    }
}

void SingleInstance::answer(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        // A peer that sends no line end within the longest request is not one of ours.
        if (socket->bytesAvailable() > kMaxLineLength)
            socket->abort();
        return;
    }
    const QByteArray request = socket->readLine(kMaxLineLength).trimmed();
    int reply = kNotClosing;
    if (request == kActivateRequest) {
        qCInfo(lcInstance) << "asked to come to the front";
        emit activationRequested();
        reply = 1;
    } else if (request == kCloseRequest) {
        reply = m_closeHandler ? m_closeHandler() : kNotClosing;
        qCInfo(lcInstance) << "asked to close, answer" << reply;
    } else {
        socket->abort();
        return;
    }
    socket->write(QByteArray::number(reply) + '\n');
    socket->disconnectFromServer();
}
