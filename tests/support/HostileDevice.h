#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One part of what a hostile device sends: bytes, sent `repeat` times with a pause after each,
// so that a long answer is streamed and never held whole.
struct HostileStep
{
    QByteArray bytes;
    qint64 repeat = 1;
    int pauseMs = 0;
};

// Scripts of a device that answers its n-th connection with the n-th script, and every later one
// with the last: a device that behaves through one exchange and turns on the next.
struct ScriptsByConnection
{
    std::vector<std::vector<HostileStep>> scripts;
};

// A device that answers every request with a script of raw bytes at a scripted pace, whatever it
// was asked: a small TCP server of ours on a loopback address, on a thread of its own. It reads
// each request (headers and declared body), plays the script, and closes. Stopped at once when
// it goes, in the middle of a script too.
class HostileDevice
{
public:
    explicit HostileDevice(std::vector<HostileStep> script);
    explicit HostileDevice(ScriptsByConnection scripts);
    ~HostileDevice();
    HostileDevice(const HostileDevice&) = delete;
    HostileDevice& operator=(const HostileDevice&) = delete;

    // Listens on address (127.0.0.x) and port (0: any free one). False, with the reason in
    // *error, when it cannot.
    bool start(const QString& address, quint16 port, QString* error);
    void stop();

    quint16 port() const { return m_port; }
    // The device identifier the library takes for this device: "http://address:port".
    std::u16string deviceId() const;

    // Waits until `count` connections ended (the script played or the client gone), at most
    // timeoutMs. False when they did not.
    bool waitForConnectionsServed(int count, int timeoutMs);
    // Connections whose client hung up before the script ended.
    int connectionsCutOff();
    // The body of the latest request.
    QByteArray lastRequestBody();
    // The request line and header lines of every request so far, in order.
    QList<QByteArray> requestHeads();

private:
    enum class Outcome { Played, CutOff, Stopped };

    void serve();
    Outcome serveConnection(int socket, const std::vector<HostileStep>& script);
    Outcome readRequest(int socket, QByteArray& head, QByteArray& body);
    Outcome sendAll(int socket, const char* data, qint64 length);
    Outcome pause(int socket, int milliseconds);
    // Waits at most timeoutMs (-1: without end) for the socket's events; false when stopped.
    bool waitFor(int socket, short events, int timeoutMs, short& happened) const;

    const std::vector<std::vector<HostileStep>> m_scripts;
    QString m_address;
    quint16 m_port = 0;
    int m_listener = -1;
    int m_stopPipe[2] = {-1, -1};
    std::thread m_thread;

    std::mutex m_lock;
    std::condition_variable m_served;
    // Counted by the serving thread, read by the test's: atomic, so that no read races a count
    // whichever way the waiting ends.
    std::atomic<int> m_connectionsServed{0};
    std::atomic<int> m_connectionsCutOff{0};
    QByteArray m_lastRequestBody;
    QList<QByteArray> m_requestHeads;
};
