#include "exchange/DistributionRun.h"

#include "abxchg/abxchgif.h"

#include <algorithm>
#include <system_error>

namespace
{
// Devices written at once. A device mostly waits on the network, so a thread each costs little;
// with 50 the largest distribution (100 devices) takes two rounds of the slowest answer.
constexpr int kParallelDevices = 50;
} // namespace

DistributionRun::DistributionRun(std::shared_ptr<const PrinterBookSend> book, QObject* parent)
    : DistributionRun(
        [book = std::move(book)](const DistributionTarget& target) {
            return book->sendTo(target.address, target.password);
        },
        parent)
{}

DistributionRun::DistributionRun(DeviceJob job, QObject* parent)
    : QObject(parent), m_job(std::move(job)), m_devicesAtOnce(kParallelDevices)
{}

DistributionRun::~DistributionRun()
{
    stop();
}

void DistributionRun::start(const QList<DistributionTarget>& targets)
{
    if (isRunning() || targets.isEmpty())
        return;
    // The workers of the last run have run out of devices; they end without waiting.
    joinWorkers();
    m_cancelled = false;
    m_pending = static_cast<int>(targets.size());
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.assign(targets.cbegin(), targets.cend());
    }
    const int workers = std::min(m_devicesAtOnce, m_pending);
    try {
        for (int i = 0; i < workers; ++i)
            m_workers.emplace_back([this] { sendQueued(); });
    } catch (const std::system_error&) {
        // Fewer threads than wished: those started share the devices.
    }
    if (m_workers.empty()) {
        // No thread at all: the devices are answered as not sent, rather than the window frozen.
        m_cancelled = true;
        sendQueued();
    }
}

void DistributionRun::sendQueued()
{
    for (;;) {
        DistributionTarget target;
        {
            const std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.empty())
                return;
            target = std::move(m_queue.front());
            m_queue.pop_front();
        }
        DeviceWriteOutcome outcome;
        if (m_cancelled) {
            outcome.result = ABIF_E_CANCELLED;
            outcome.code = ResultCode::Cancelled;
        } else {
            outcome = m_job(target);
        }
        // Queued to this object's thread, which the object outlives: it joins its workers.
        QMetaObject::invokeMethod(
            this, [this, row = target.row, outcome] { noteAnswer(row, outcome); }, Qt::QueuedConnection);
    }
}

void DistributionRun::cancel()
{
    m_cancelled = true;
}

void DistributionRun::stop()
{
    cancel();
    joinWorkers();
}

void DistributionRun::joinWorkers()
{
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
}

void DistributionRun::noteAnswer(int row, const DeviceWriteOutcome& outcome)
{
    --m_pending;
    emit deviceWritten(row, outcome);
    emit deviceAnswered(row, outcome.result);
    if (m_pending == 0)
        emit finished();
}
