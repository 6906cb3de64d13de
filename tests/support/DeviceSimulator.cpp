/*
 * Runs one mfpsim process for the tests: start builds the command line, launches it, waits for its
 * ready line and takes the port mfpsim announced from that line. setPanelPassword and runAs change
 * only the QProcess's environment or child setup, so they must come before the start they are
 * meant for and stay for later starts. deviceId and setFaults use the address and port the last
 * successful start stored. stop, also run by the destructor, terminates the process and kills it
 * after a timeout.
 */
#include "support/DeviceSimulator.h"

#include <httplib.h>

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <grp.h>
#include <unistd.h>

namespace
{
// How long mfpsim may stay silent before it counts as not coming up; stopping waits up to
// kStopTimeoutMs per step.
constexpr int kReadyTimeoutMs = 20000;
constexpr int kStopTimeoutMs = 5000;
} // namespace

bool waitForSimulatorReady(QProcess& process, QByteArray& readyLine, QString* error)
{
    for (;;) {
        // canReadLine is true only for a complete line, so a line arriving in pieces is read once
        // it has ended; lines before the ready line are skipped.
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (line.startsWith("mfpsim ready")) {
                readyLine = line.trimmed();
                return true;
            }
        }
        // Fails when no output comes within the timeout or the process has ended; its standard
        // error is gathered into the reason.
        if (!process.waitForReadyRead(kReadyTimeoutMs)) {
            process.waitForFinished(kStopTimeoutMs);
            *error = QStringLiteral("mfpsim %1 did not become ready: %2")
                         .arg(process.arguments().join(QLatin1Char(' ')),
                              QString::fromLocal8Bit(process.readAllStandardError()));
            return false;
        }
    }
}

void stopSimulator(QProcess& process)
{
    // Returns at once when nothing runs, so stop can come before any start or twice in a row.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A process still running after the terminate signal and the timeout is killed.
    if (!process.waitForFinished(kStopTimeoutMs)) {
        process.kill();
        process.waitForFinished(kStopTimeoutMs);
    }
}

bool DeviceSimulator::start(const QString& address, quint16 port, const QStringList& arguments,
                            QString* error)
{
    // An earlier process of this object is ended first, so start can be called again.
    stop();
    m_process.setProgram(QStringLiteral(ABE_MFPSIM_PATH));
    // The SNMP agent takes any free port, so that devices of tests running side by side never
    // contend for one.
    m_process.setArguments(QStringList{QStringLiteral("--address"), address, QStringLiteral("--port"),
                                       QString::number(port), QStringLiteral("--snmp-port"),
                                       QStringLiteral("0")}
                           + arguments);
    m_process.start();
    QByteArray readyLine;
    if (!waitForSimulatorReady(m_process, readyLine, error))
        return false;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^mfpsim ready: http (\\S+):(\\d+)"))
            .match(QString::fromLocal8Bit(readyLine));
    if (!match.hasMatch()) {
        *error = QStringLiteral("mfpsim announced no address book service: %1")
                     .arg(QString::fromLocal8Bit(readyLine));
        // The process runs but gives no usable service, so it is ended before failing.
        stop();
        return false;
    }
    m_address = address;
    m_port = static_cast<quint16>(match.captured(2).toUInt());
    return true;
}

QProcessEnvironment DeviceSimulator::environment() const
{
    const QProcessEnvironment set = m_process.processEnvironment();
    // An environment never set is empty, so edits start from the system environment and keep the
    // inherited variables; setPanelPassword and runAs both go through here, so their changes
    // stack.
    return set.isEmpty() ? QProcessEnvironment::systemEnvironment() : set;
}

void DeviceSimulator::setPanelPassword(const QString& password)
{
    QProcessEnvironment environment = this->environment();
    // Removed first, so that an empty password clears one set before.
    environment.remove(QStringLiteral("MFPSIM_PASSWORD"));
    if (!password.isEmpty())
        environment.insert(QStringLiteral("MFPSIM_PASSWORD"), password);
    m_process.setProcessEnvironment(environment);
}

void DeviceSimulator::runAs(uid_t uid, gid_t gid)
{
    // Runs in the child before mfpsim starts; groups and group id are dropped before the user id,
    // since a process that gave up root can no longer change them, and any failure ends the child
    // with 127, so start then fails.
    m_process.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(127);
    });
    // An account without rights to trace itself cannot run the leak check at its end.
    QProcessEnvironment environment = this->environment();
    // Overwrites any ASAN_OPTIONS inherited from the environment.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    m_process.setProcessEnvironment(environment);
}

void DeviceSimulator::stop()
{
    stopSimulator(m_process);
}

std::u16string DeviceSimulator::deviceId() const
{
    const QString url = QStringLiteral("http://%1:%2").arg(m_address).arg(m_port);
    return std::u16string(reinterpret_cast<const char16_t*>(url.utf16()), static_cast<size_t>(url.size()));
}

bool DeviceSimulator::setFaults(const QByteArray& json) const
{
    httplib::Client client(m_address.toStdString(), m_port);
    const httplib::Result result = client.Post("/control/faults", json.toStdString(), "application/json");
    // The result is empty when no connection was made; only status 200 counts as accepted.
    return result && result->status == 200;
}
