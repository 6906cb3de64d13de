#include "support/DeviceSimulator.h"

#include <httplib.h>

#include <QRegularExpression>

namespace
{
constexpr int kReadyTimeoutMs = 20000;
constexpr int kStopTimeoutMs = 5000;
} // namespace

bool DeviceSimulator::start(const QString& address, quint16 port, const QStringList& arguments,
                            QString* error)
{
    stop();
    m_process.setProgram(QStringLiteral(ABE_MFPSIM_PATH));
    // The SNMP agent takes any free port, so that devices of tests running side by side never
    // contend for one.
    m_process.setArguments(QStringList{QStringLiteral("--address"), address, QStringLiteral("--port"),
                                       QString::number(port), QStringLiteral("--snmp-port"),
                                       QStringLiteral("0")}
                           + arguments);
    m_process.start();
    const QRegularExpression ready(QStringLiteral("^mfpsim ready: http (\\S+):(\\d+)"));
    for (;;) {
        while (m_process.canReadLine()) {
            const QRegularExpressionMatch match = ready.match(QString::fromLocal8Bit(m_process.readLine()));
            if (match.hasMatch()) {
                m_address = address;
                m_port = static_cast<quint16>(match.captured(2).toUInt());
                return true;
            }
        }
        if (!m_process.waitForReadyRead(kReadyTimeoutMs)) {
            m_process.waitForFinished(kStopTimeoutMs);
            *error = QStringLiteral("mfpsim %1 did not become ready: %2")
                         .arg(m_process.arguments().join(QLatin1Char(' ')),
                              QString::fromLocal8Bit(m_process.readAllStandardError()));
            return false;
        }
    }
}

void DeviceSimulator::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(kStopTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(kStopTimeoutMs);
    }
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
    return result && result->status == 200;
}
