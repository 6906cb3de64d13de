#pragma once

#include "distribution/DiscoveredDevice.h"
#include "distribution/DiscoverySettings.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class CVantor;

// The network search of the connection and distribution dialogs, run on a worker thread with its
// own discovery engine. The dialog starts it, hears of each device by deviceFound (the worker
// waits until every slot connected to it has returned) and of the end by searchEnded. Closing the
// dialog, or deleting this object, stops a running search first.
class DeviceSearch : public QObject
{
    Q_OBJECT
public:
    explicit DeviceSearch(QObject* parent = nullptr);
    ~DeviceSearch() override;

    // Where the discovery library is looked for; the program's folder unless set.
    void setLibraryFolder(const QString& folder) { m_libraryFolder = folder; }

    // Starts a search; false, and nothing happens, while one runs. The dialog empties its device
    // list when this returns true.
    bool start(const DiscoverySettings& settings);
    // From Start until searchEnded (or Stop).
    bool isRunning() const { return m_running; }
    // Asks a running search to end; searchEnded follows.
    void cancel();
    // Cancels a running search and waits for its worker; searchEnded is not emitted.
    void stop();

signals:
    // One device, in the order found; `index` is the number of devices reported before it.
    void deviceFound(int index, const DiscoveredDevice& device);
    void searchEnded();

private:
    class Worker;

    void deliverDevice(quint64 search, int index, const DiscoveredDevice& device);
    void finish(quint64 search);
    void endSearch();
    void joinWorker();

    QString m_libraryFolder;
    bool m_running = false;
    // Tells the events of a stopped search from those of the current one.
    quint64 m_searchNumber = 0;
    std::unique_ptr<CVantor> m_engine;
    std::thread m_thread;

    // The hand-over of one device: the worker waits until the dialog's thread has handled it or
    // the search is being stopped.
    std::mutex m_handOverMutex;
    std::condition_variable m_handedOver;
    // Changed under m_handOverMutex (so that no wake-up is lost) and atomic besides: the worker's
    // wait reads them, and ThreadSanitizer did not see every lock of the dialog's thread.
    std::atomic<quint64> m_devicesHandled{0};
    std::atomic<bool> m_abandoned{false};
};
