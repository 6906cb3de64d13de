#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class BookState;
class FaultControls;
class PanelLock;
class SharedWorkers;

namespace httplib
{
class Server;
}

// The device's address book service on its HTTP management port (docs/device-protocol.md):
// status, read, update with differences, replace; and, when enabled, the control endpoint that
// lets tests change the device's faults while it runs. Requests are served on threads of its
// own, so the program's event loop stays free for the SNMP agent: the threads of workers when
// given (which must outlive the service), else a pool of the service's own.
class DeviceService
{
public:
    DeviceService(BookState& book, PanelLock& lock, FaultControls& faults, bool controlEnabled,
                  SharedWorkers* workers = nullptr);
    ~DeviceService();
    DeviceService(const DeviceService&) = delete;
    DeviceService& operator=(const DeviceService&) = delete;

    // Listens on the address and port (0: any free one) and starts serving. False, with the
    // reason in *error, when the address cannot be bound.
    bool listen(const QString& address, quint16 port, QString* error);
    quint16 port() const { return m_port; }

private:
    void route(bool controlEnabled);

    BookState& m_book;
    PanelLock& m_lock;
    FaultControls& m_faults;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    quint16 m_port = 0;
};
