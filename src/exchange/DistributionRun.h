#pragma once

#include "exchange/PrinterBookSend.h"

#include <QList>
#include <QObject>
#include <QString>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One device a distribution sends to.
struct DistributionTarget
{
    int row = 0; // the caller's own reference, handed back with the answer
    QString address;
    int password = -1; // 0-9999, or -1 for none
};

// Does one piece of device work (by default: sends the printer book) for many devices in
// parallel, off the thread that starts it, and reports each device's outcome as it answers, on
// that thread. Devices answer in their own time: a slow or unreachable one holds up
// only its own row.
class DistributionRun : public QObject
{
    Q_OBJECT
public:
    // The work for one device, run on a worker thread, several at once; answers its outcome (a
    // job that writes nothing gives its library result alone).
    using DeviceJob = std::function<DeviceWriteOutcome(const DistributionTarget& target)>;

    explicit DistributionRun(std::shared_ptr<const PrinterBookSend> book, QObject* parent = nullptr);
    explicit DistributionRun(DeviceJob job, QObject* parent = nullptr);
    // Cancels what has not started and waits for the sends under way.
    ~DistributionRun() override;

    // How many devices are written at once (50 unless set): a fixed number however many devices
    // a run has, so that threads, connections and memory stay bounded. Takes effect at the next
    // start.
    void setDevicesAtOnce(int devices) { m_devicesAtOnce = std::max(1, devices); }
    // Starts the sends; ignored while a run is under way.
    void start(const QList<DistributionTarget>& targets);
    // The devices not yet started answer ABIF_E_CANCELLED without being reached; those under way
    // finish.
    void cancel();
    // Cancels, and waits for the sends under way; their answers still arrive as events.
    void stop();
    bool isRunning() const { return m_pending > 0; }

signals:
    // What the device's write left behind: its snapshot and counts, then its result alone.
    void deviceWritten(int row, const DeviceWriteOutcome& outcome);
    void deviceAnswered(int row, quint32 result);
    // After the last deviceAnswered of a run.
    void finished();

private:
    // A worker's loop: the next device of the queue until none is left.
    void sendQueued();
    void noteAnswer(int row, const DeviceWriteOutcome& outcome);
    void joinWorkers();

    DeviceJob m_job;
    int m_devicesAtOnce;
    std::atomic<bool> m_cancelled{false};
    int m_pending = 0;
    // Plain threads and a mutex, not a thread pool: the hand-over of each device to its worker
    // is then one the race checker sees.
    std::mutex m_queueMutex;
    std::deque<DistributionTarget> m_queue;
    std::vector<std::thread> m_workers;
};
