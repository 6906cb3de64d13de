#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

#include <sys/types.h>

// Waits for the line mfpsim prints once every service listens, and gives it. False, with the
// reason in *error, when the process ends or stays silent instead.
bool waitForSimulatorReady(QProcess& process, QByteArray& readyLine, QString* error);
// Ends an mfpsim process and waits for it.
void stopSimulator(QProcess& process);

// One real mfpsim process serving its address book on a loopback address, for the tests and
// benchmarks that talk to a device. Stopped when it goes.
class DeviceSimulator
{
public:
    DeviceSimulator() = default;
    ~DeviceSimulator() { stop(); }
    DeviceSimulator(const DeviceSimulator&) = delete;
    DeviceSimulator& operator=(const DeviceSimulator&) = delete;

    // The panel lock password of the starts to come (empty: none). It reaches mfpsim in its
    // environment, so that it stays out of the process list.
    void setPanelPassword(const QString& password);
    // The account the starts to come run as (root only; by default the test's own).
    void runAs(uid_t uid, gid_t gid);

    // Starts mfpsim on address (127.0.0.x) and port (0: any free one) with the further
    // arguments, and waits for its ready line. False, with the reason in *error, when it does not
    // come up.
    bool start(const QString& address, quint16 port, const QStringList& arguments, QString* error);
    void stop();

    const QString& address() const { return m_address; }
    quint16 port() const { return m_port; }
    // The device identifier the library takes for this device: "http://address:port".
    std::u16string deviceId() const;

    // Changes faults through the control endpoint (started with --control), e.g.
    // R"({"scannerBusy": true})". False when the device refused them.
    bool setFaults(const QByteArray& json) const;

private:
    QProcessEnvironment environment() const;

    QProcess m_process;
    QString m_address;
    quint16 m_port = 0;
};
